// A real terminal for a test: a shell in a tmux server of its own.
#pragma once

#include "tests/support/process.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class Tmux {
public:
    // Starts a shell in the sandbox and waits for its prompt, "$".
    explicit Tmux(const Sandbox& sandbox, int columns = 80, int rows = 25);
    ~Tmux();
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    void type(std::string_view text) const;  // as it stands
    void enter(std::string_view line) const; // and Return
    void press(std::string_view keys) const; // by tmux's names: "C-x C-f", "M-x", "S-F1"
    void resize(int columns, int rows) const;

    // The screen's rows, without their trailing blanks.
    std::vector<std::string> rows() const;

    // Each waits a few seconds for its condition; a failure shows the screen.
    testing::AssertionResult shows(std::string_view text) const;
    testing::AssertionResult eventually(const std::function<bool()>& condition) const;

    // Runs any tmux command, written for the shell, and gives its output.
    std::string command(std::string_view arguments) const;

private:
    const Sandbox& sandbox_;
};

} // namespace test
