// A paragraph begins after an empty line, or with a line that starts with a blank or a tab.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status next_paragraph(bool f, int n);
Status previous_paragraph(bool f, int n);
// Both take the paragraph of dot's line, and from a line between two paragraphs the next one.
Status kill_paragraph(bool f, int n);
Status fill_paragraph(bool f, int n);
Status set_fill_column(bool f, int n);

} // namespace vexel
