// What signals do to us: those that end or stop the program first give the terminal back, those
// that end it end the program that it runs as well, and a resize or a continuation wakes the wait
// for a key.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform::posix {

void install_signal_handlers();

enum class Wait { ready, timed_out, interrupted };

Wait wait_for_input(std::optional<std::chrono::microseconds> timeout);

// Runs a program with ordinary signal handling, and tells whether it ended with status 0. It leads
// a process group of its own, which has the terminal meanwhile, and which a signal that ends us
// ends too.
bool run_and_wait(const std::vector<std::string>& arguments);

} // namespace platform::posix
