// Modes and colours.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status add_mode(bool f, int n);
Status delete_mode(bool f, int n);
Status add_global_mode(bool f, int n);
Status delete_global_mode(bool f, int n);

} // namespace vexel
