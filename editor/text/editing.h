// The primitives through which all text is inserted and deleted. They work at dot, refuse in VIEW
// mode, keep every position valid and leave update flags for the display. When one fails part-way,
// the steps already done stay done.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// For the callers that change characters in place, too.
void mark_buffer_changed(Flags update_flags);

// Dot ends after the new text; any other position at dot stays before it.
Status linsert(int count, char character);
Status insert_line_break();
// A newline in the text breaks the line.
Status insert_text(std::string_view text);

enum class Save : bool { no, yes };

// A line end counts as one character. Saved text is appended to the kill text.
Status delete_text_at_dot(long long count, Save save);

} // namespace vexel
