// Words are runs of ASCII letters and digits. A command whose walk meets an end of the buffer
// fails there, and then deletes nothing.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Steps dot until it is on a word character; false when the buffer ends first.
bool skip_to_word(Direction direction);

Status next_word(bool f, int n);
Status previous_word(bool f, int n);

Status case_word_upper(bool f, int n);
Status case_word_lower(bool f, int n);
Status case_word_capitalize(bool f, int n);

Status delete_next_word(bool f, int n);
Status delete_previous_word(bool f, int n);

Status wrap_word(bool f, int n);

} // namespace vexel
