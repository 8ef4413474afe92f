// The bottom row of the screen, written directly, and the cursor position that we believe in.
#pragma once

#include "editor/editor_types.h"
#include "editor/screen/message_format.h"

namespace vexel {

extern bool show_messages; // while off, messages and prompts are dropped
extern bool message_shown; // the line needs erasing

// Replaces the line by the text as it stands.
void show_message(std::string_view text);

// The same, even while messages are off.
void message_always(std::string_view text);

// For what the user must not miss: it is shown even while messages are off, and later messages go
// behind it until it is dropped, which the user's next key does.
void show_lasting_message(std::string_view text);
void drop_lasting_messages();

template <class... Arguments>
void message_printf(FormatFor<Arguments...> format, const Arguments&... arguments)
{
    show_message(format_message<Arguments...>(format, arguments...));
}

// For `return fail(...)`: says why, and gives FALSE.
template <class... Arguments>
Status fail(FormatFor<Arguments...> format, const Arguments&... arguments)
{
    message_printf<Arguments...>(format, arguments...);
    return FALSE;
}

// Adds text at the cursor; a backspace steps back.
void message_put_string(std::string_view text);

void erase_message_line();

// A message counts as seen once a key follows it. This declares it so, and gives its text.
std::string take_unseen_message();

// For the full repaint: the line is blank again, unless nobody has seen its message yet.
void repaint_message_line();

void place_terminal_cursor(int row, int column);

// The next placement will reach the screen.
void forget_cursor_position();

} // namespace vexel
