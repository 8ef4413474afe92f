// The whole editor on the in-memory host, driven as a user would drive it.
//
// In keys, "^K" is a control key, "^?" is Backspace and "^^" the character ^; "M-" is ESC, and so
// is "^["; "<Up>", "<Down>", "<Left>", "<Right>", "<PgUp>", "<PgDn>" and "<S-F1>" are those keys.
// In a text, '|' is dot.
#pragma once

#include "editor/editor_types.h"
#include "tests/support/memory_host.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace test {

// One at a time. It checks the invariants whenever the editor stops, and for leaks at its end.
class Editor {
public:
    // Not yet started, so that the host can be prepared.
    Editor();
    // Started, with this text in an unchanged "main".
    explicit Editor(std::string_view text);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    MemoryHost host;
    std::optional<int> exit_status; // set once the editor has ended

    // These run the editor until it wants a key that it was not given. A prompt that is open then
    // stays on the screen, but its command is abandoned.
    void start(std::vector<std::string> arguments = {}, std::string_view keys = "");
    void press(std::string_view keys);

    // Executes lines of the command language, which may read the keys; the screen is updated after.
    // Gives ABORTED too when the keys run out or the editor ends.
    vexel::Status run(std::string_view script, std::string_view keys = "");
    std::string value(std::string_view expression);

    // Of the active buffer.
    void set_text(std::string_view text);
    std::string text() const;

    // The screen, without trailing blanks.
    std::string row(int number) const;
    std::string message() const;
    std::pair<int, int> cursor() const; // row and column

private:
    void drive(std::string_view keys, const std::function<void()>& action);
};

// "1\n2\n...", with dot at the start.
std::string numbered_lines(int count);

struct Case {
    std::string_view name;
    std::string_view before;
    std::string_view keys;
    std::string_view after;
    std::optional<std::string_view> message = {}; // not checked when left out
};

// Runs each case in a fresh editor, after the script `setup`.
void check(std::initializer_list<Case> cases);
void check(std::string_view setup, std::initializer_list<Case> cases);

} // namespace test

namespace vexel {

void PrintTo(Status status, std::ostream* out);

} // namespace vexel
