// Replacing the matches from dot to the end of the buffer, or as many as the argument says.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status replace_string(bool f, int n);
Status query_replace_string(bool f, int n);

} // namespace vexel
