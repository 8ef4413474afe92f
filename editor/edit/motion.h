// Moving dot by characters, lines and pages, and the mark. A counted motion that meets an end of
// the buffer fails, with dot as far as it got.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// The display column that line motions in a row keep to.
extern int target_column;

// One character; false at that end of the buffer.
bool step_dot(Direction direction);

// To the first place on dot's line at or past the column; FALSE when the line ends before it.
Status move_to_display_column(int column);

Status beginning_of_line(bool f, int n);
Status end_of_line(bool f, int n);
Status forward_character(bool f, int n);
Status backward_character(bool f, int n);

Status beginning_of_file(bool f, int n);
Status end_of_file(bool f, int n);
Status goto_line(bool f, int n);
Status next_line(bool f, int n);
Status previous_line(bool f, int n);
Status next_page(bool f, int n);
Status previous_page(bool f, int n);

Status set_mark(bool f, int n);
Status exchange_point_and_mark(bool f, int n);

} // namespace vexel
