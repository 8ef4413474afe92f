// The help file, and the lists of commands with their keys.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status help(bool f, int n);
Status describe_bindings(bool f, int n);
Status apropos(bool f, int n);

} // namespace vexel
