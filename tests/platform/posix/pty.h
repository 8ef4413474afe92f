// The real editor on a bare pseudo-terminal, where every byte, mode and signal can be observed.
#pragma once

#include "tests/support/process.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <functional>

namespace test {

class Pty {
public:
    // Starts "vexel" with these arguments, written for the shell. The terminal's size is unknown.
    explicit Pty(const Sandbox& sandbox, std::string_view arguments = "",
                 std::string_view term = "xterm");
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    pid_t process() const { return process_; }
    void send(std::string_view bytes) const;

    // Sends a signal to the foreground, as the terminal does for ^C.
    void signal_foreground(int signal) const;

    // While held, the editor waits in its next write to the terminal.
    void hold_output(bool held) const;

    // Each of these waits some seconds at most, and takes the editor's output meanwhile.
    testing::AssertionResult eventually(const std::function<bool()>& condition);
    testing::AssertionResult receives(std::string_view text);
    int exit_status(); // minus the signal's number when one ended the editor

    // What came between the last two texts received, and the second of them.
    const std::string& passage() const { return passage_; }

    bool has_original_modes() const;

private:
    std::string modes() const;

    int master_;
    int slave_;
    std::string original_modes_;
    pid_t process_;
    bool ended_ = false;
    std::string unread_;
    std::string passage_;
};

// Whether each of the processes, their numbers apart by white space, ends in that time: not merely
// left for its parent to reap. One that must go on is watched as long.
testing::AssertionResult end_within(const std::string& pids, std::chrono::milliseconds patience);

} // namespace test
