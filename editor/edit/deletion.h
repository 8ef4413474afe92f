// Deleting characters and lines. A character deletion kills only when it has an argument.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status delete_next_character(bool f, int n);
Status delete_previous_character(bool f, int n);
Status kill_to_end_of_line(bool f, int n);

} // namespace vexel
