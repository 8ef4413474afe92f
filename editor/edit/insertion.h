// Putting characters and line breaks in, as the buffer's modes want it.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// In ASAVE mode the buffer is saved when the countdown of typed characters reaches 0.
extern Int16 asave_interval;
extern Int16 asave_countdown;

// Runs the wrap hook if WRAP mode calls for it.
void wrap_if_past_fill_column();

// What a printable key does when nothing is bound to it.
void insert_typed_character(int count, char character);

Status insert_space(bool f, int n);
Status quote_character(bool f, int n);
Status insert_string(bool f, int n);
Status yank(bool f, int n);
Status handle_tab(bool f, int n);
Status transpose_characters(bool f, int n);

Status newline(bool f, int n);
Status newline_and_indent(bool f, int n);
Status open_line(bool f, int n);

} // namespace vexel
