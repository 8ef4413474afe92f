/*
 * Runs the editor inside the test's own process, with `host` as its platform, which supplies the
 * keys and holds the picture that tests read back. Keys and actions go through `drive`, which
 * returns when the action ends, the keys run out or the editor exits, and then checks the
 * invariants if there is a window. The editor's state is global, so one Editor must be gone before
 * the next is made; its destructor resets that state and reports leaks.
 */
#include "tests/support/editor.h"

#include "editor/command/main_loop.h"
#include "editor/command/startup.h"
#include "editor/language/arguments.h"
#include "editor/language/script.h"
#include "editor/language/tokens.h"
#include "editor/scope.h"
#include "editor/screen/display.h"
#include "editor/screen/message_line.h"
#include "editor/text/buffer.h"
#include "editor/text/line.h"
#include "editor/text/position.h"
#include "editor/text/window.h"
#include "platform/heap.h"
#include "tests/support/invariants.h"

#include <algorithm>

namespace test {
namespace {

using namespace vexel;
using namespace std::string_view_literals;

// The second halves that begin with a zero byte need the `sv` suffix, as a plain literal would end
// there.
constexpr std::pair<std::string_view, std::string_view> KEY_SPELLINGS[] = {
    {"M-", "\x1B"},      {"^^", "^"},         {"<Up>", "\0H"sv},
    {"<Down>", "\0P"sv}, {"<Left>", "\0K"sv}, {"<Right>", "\0M"sv},
    {"<PgUp>", "\0I"sv}, {"<PgDn>", "\0Q"sv}, {"<S-F1>", "\0T"sv},
};

// The table is tried first, so "^^" is a plain caret, while "^X" becomes one control character.
// "M-" gives just the escape, so "M-^X" gives two bytes. A caret at the very end stands for
// itself.
std::string key_bytes(std::string_view keys)
{
    std::string bytes;
    while (!keys.empty()) {
        const auto* spelling = std::ranges::find_if(KEY_SPELLINGS, [&](const auto& candidate) {
            return keys.starts_with(candidate.first);
        });
        if (spelling != std::end(KEY_SPELLINGS)) {
            bytes += spelling->second;
            keys.remove_prefix(spelling->first.size());
        } else if (keys.size() > 1 && keys.front() == '^') {
            bytes += control_letter(keys[1]);
            keys.remove_prefix(2);
        } else {
            bytes += keys.front();
            keys.remove_prefix(1);
        }
    }
    return bytes;
}

// The test's own allocations are not the editor's to lose.
void fill(EDITBUFFER& buffer, std::string_view text)
{
    const ScopedValue unhindered(platform::heap::allocation_gate, nullptr);
    clear_buffer(buffer);
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        ASSERT_TRUE(add_line_before(buffer.header_line, line));
        // The newline is skipped too, if there is one: "a\nb" and "a\nb\n" both give two lines.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
}

} // namespace

Editor::Editor()
{
    platform::host = &host;
}

Editor::Editor(std::string_view text) : Editor()
{
    // There is no active buffer to fill before the editor has started.
    start();
    set_text(text);
}

Editor::~Editor()
{
    // The test's gate must not interfere with the reset, and the reset must come before the count,
    // or live buffers would pass for leaks.
    platform::heap::allocation_gate = nullptr;
    reset_editor();
    EXPECT_EQ(platform::heap::memory_in_use(), 0U) << "the editor leaked";
}

void Editor::drive(std::string_view keys, const std::function<void()>& action)
{
    // This leaves only `drive`, so the caller goes on with the value that it had set beforehand.
    ASSERT_FALSE(exit_status) << "the editor has ended";
    const std::string bytes = key_bytes(keys);
    host.keys.insert(host.keys.end(), bytes.begin(), bytes.end());
    try {
        action();
    } catch (const KeysRanOut&) {
    } catch (const Exited& exited) {
        exit_status = exited.status;
    }
    if (active_window) {
        EXPECT_EQ(broken_invariant(), "");
    }
}

void Editor::start(std::vector<std::string> arguments, std::string_view keys)
{
    // The words point into `arguments`, which is taken by value and so outlasts the run.
    std::vector<char*> words;
    words.reserve(arguments.size());
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    drive(keys, [&] {
        start_up(words);
        command_loop();
    });
}

void Editor::press(std::string_view keys)
{
    drive(keys, command_loop);
}

Status Editor::run(std::string_view script, std::string_view keys)
{
    // Outside the list of buffers, so that the script sees no trace of itself.
    struct Script : EDITBUFFER {
        // Being outside the list, its lines have to be released here, before the destructor of
        // Editor counts the memory.
        ~Script() { release_ring(header_line); }
    } buffer;
    {
        const ScopedValue unhindered(platform::heap::allocation_gate, nullptr);
        buffer.header_line = allocate_header_line();
    }
    buffer.buffer_name = "script";
    fill(buffer, script);

    // Stays ABORTED when the script exits or runs out of keys, since the exception skips the
    // assignment.
    Status status = ABORTED;
    drive(keys, [&] {
        drop_lasting_messages(); // as the key that starts a script would
        status = run_buffer(buffer);
        previous_command_flags = current_command_flags;
        update_display(Force::yes);
    });
    return status;
}

std::string Editor::value(std::string_view expression)
{
    const ScopedValue cursor(command_line_cursor, expression);
    std::string result;
    drive("", [&] { result = fetch_argument_value(); });
    return result;
}

// The first bar marks the cursor and is taken out: "ab|c" becomes "abc" with two steps forward. A
// line end counts as one step. Without a bar the cursor stays at the start.
void Editor::set_text(std::string_view text)
{
    const std::size_t bar = text.find('|');
    std::string plain(text);
    if (bar != std::string_view::npos)
        plain.erase(bar, 1);
    fill(*active_buffer, plain);

    rewind_windows_on(*active_buffer);
    for (std::size_t i = 0; bar != std::string_view::npos && i < bar; ++i)
        step_forward(dot());
    update_display(Force::yes);
}

std::string Editor::text() const
{
    std::string text;
    for (const TEXTLINE& line : lines_of(*active_buffer))
        text.append(line.text()).append("\n");
    // The reverse of `set_text`, except that the last line ends in a newline too: "a|b" comes back
    // as "a|b\n".
    return text.insert(characters_between({active_buffer->first_line(), 0}, dot()), 1, '|');
}

std::string Editor::row(int number) const
{
    std::string text;
    for (const platform::Cell& cell : host.picture.rows.at(number))
        text += cell.character;
    // In a blank row nothing is found, and npos + 1 is 0, which gives an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string Editor::message() const
{
    return row(static_cast<int>(host.picture.rows.size()) - 1);
}

std::pair<int, int> Editor::cursor() const
{
    return {host.picture.cursor_row, host.picture.cursor_column};
}

// A count of 2 gives "|1\n2\n", with the cursor at the start.
std::string numbered_lines(int count)
{
    std::string text = "|";
    for (int number = 1; number <= count; ++number)
        text += std::to_string(number) + '\n';
    return text;
}

void check(std::initializer_list<Case> cases)
{
    check("", cases);
}

void check(std::string_view setup, std::initializer_list<Case> cases)
{
    for (const Case& example : cases) {
        SCOPED_TRACE(std::string(example.name));
        Editor editor(example.before);
        EXPECT_EQ(editor.run(setup), TRUE);
        editor.press(example.keys);
        EXPECT_EQ(editor.text(), example.after);
        if (example.message) {
            EXPECT_EQ(editor.message(), *example.message);
        }
    }
}

} // namespace test

namespace vexel {

// GoogleTest finds this by its argument's type, so it has to stand in the namespace of Status.
void PrintTo(Status status, std::ostream* out)
{
    *out << (status == TRUE ? "TRUE" : status == FALSE ? "FALSE" : "ABORTED");
}

} // namespace vexel
