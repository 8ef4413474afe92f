// What signals do to us: those that end or stop the program first give the terminal back, and a
// resize or a continuation wakes the wait for a key.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform::posix {

void install_signal_handlers();

enum class Wait { ready, timed_out, interrupted };

Wait wait_for_input(std::optional<std::chrono::microseconds> timeout);

// Runs a program with ordinary signal handling, and tells whether it ended with status 0.
// Meanwhile ^C and ^\ are meant for it alone.
bool run_and_wait(const std::vector<std::string>& arguments);

} // namespace platform::posix
