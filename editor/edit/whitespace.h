// Tidying blanks, tabs and empty lines. A negative count of lines goes upward.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status detab_line(bool f, int n);
Status entab_line(bool f, int n);
Status trim_line(bool f, int n);
Status delete_blank_lines(bool f, int n);

} // namespace vexel
