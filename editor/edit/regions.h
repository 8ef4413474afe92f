// The text between dot and the mark.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status kill_region(bool f, int n);
Status copy_region(bool f, int n);
Status case_region_lower(bool f, int n);
Status case_region_upper(bool f, int n);
Status count_words(bool f, int n);

} // namespace vexel
