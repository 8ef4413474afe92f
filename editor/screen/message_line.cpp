/*
 * Writes the bottom row and keeps a belief about where the cursor stands, so that a placement that
 * would change nothing is skipped. Text drawn here goes behind the lasting messages, and the last
 * one shown is kept until it is taken, so a full repaint can bring it back. After the cursor is
 * moved by other means the position must be forgotten, or the next placement may be dropped.
 */
#include "editor/screen/message_line.h"

#include "editor/scope.h"
#include "editor/screen/screen_driver.h"

#include <algorithm>
#include <vector>

namespace vexel {

bool show_messages = true;
bool message_shown = false;

namespace {

constexpr int NOWHERE = -1;
constexpr std::size_t MAX_LASTING_MESSAGES = 4; // or they would crowd out the windows

int tracked_cursor_row = NOWHERE;
int tracked_cursor_column = NOWHERE;
std::string unseen_message;
std::vector<std::string> lasting_messages;

const OnReset reset{restore(show_messages, message_shown, tracked_cursor_row, tracked_cursor_column,
                            unseen_message, lasting_messages)};

void go_to_message_line()
{
    place_terminal_cursor(terminal_ops.last_row, 0);
}

std::string behind_lasting_messages(std::string_view text)
{
    std::string line;
    // With A and B lasting, C gives "A B C", and an empty text gives "A B" without the last space.
    for (const std::string& message : lasting_messages)
        line += message + ' ';
    if (text.empty() && !line.empty())
        line.pop_back();
    return line.append(text);
}

void draw_message(std::string_view text)
{
    go_to_message_line();
    terminal_ops.set_foreground(WHITE);
    terminal_ops.set_background(BLACK);
    message_put_string(behind_lasting_messages(text));
    terminal_ops.erase_to_line_end();
}

} // namespace

void show_message(std::string_view text)
{
    if (!show_messages) {
        // The cursor still moves, though nothing is written or remembered.
        go_to_message_line();
        return;
    }
    draw_message(text);
    terminal_ops.flush_output();
    unseen_message = text;
    message_shown = true;
}

void message_always(std::string_view text)
{
    const ScopedValue forced(show_messages, true);
    show_message(text);
}

void show_lasting_message(std::string_view text)
{
    if (text.empty())
        return;
    // A repeated message moves to the end rather than taking a second place, and a fifth distinct
    // one pushes out the oldest.
    std::erase(lasting_messages, text);
    if (lasting_messages.size() == MAX_LASTING_MESSAGES)
        lasting_messages.erase(lasting_messages.begin());
    lasting_messages.emplace_back(text);
    // The empty text redraws the line from the list alone, and clears the unseen message.
    message_always("");
}

void drop_lasting_messages()
{
    lasting_messages.clear();
}

void message_put_string(std::string_view text)
{
    for (const char c : text) {
        terminal_ops.write_terminal_char(c);
        // The belief follows each character without asking the screen; a backspace at column 0
        // stays there.
        tracked_cursor_column =
            c == '\b' ? std::max(tracked_cursor_column - 1, 0) : tracked_cursor_column + 1;
    }
}

void erase_message_line()
{
    show_message("");
    // Showing the empty text has just set the mark, so it is corrected here: only lasting messages
    // still need erasing.
    if (show_messages)
        message_shown = !lasting_messages.empty();
}

std::string take_unseen_message()
{
    return std::exchange(unseen_message, {});
}

void repaint_message_line()
{
    message_shown = !unseen_message.empty() || !lasting_messages.empty();
    if (message_shown || show_messages)
        draw_message(unseen_message);
}

void place_terminal_cursor(int row, int column)
{
    if (row == tracked_cursor_row && column == tracked_cursor_column)
        return;
    tracked_cursor_row = row;
    tracked_cursor_column = column;
    terminal_ops.set_cursor_position(row, column);
}

void forget_cursor_position()
{
    // No real row is -1, so the next comparison fails whatever the position.
    tracked_cursor_row = tracked_cursor_column = NOWHERE;
}

} // namespace vexel
