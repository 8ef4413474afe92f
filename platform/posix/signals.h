// What signals do to us: the fatal ones first give the terminal back, and a resize wakes the wait
// for a key.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform::posix {

void install_signal_handlers();

// While on, a first request to terminate only interrupts the waits below, so that the caller can
// tidy up and then call obey_termination().
void defer_termination(bool on);
bool termination_requested();
[[noreturn]] void obey_termination();

enum class Wait { ready, timed_out, interrupted };

Wait wait_for_input(std::optional<std::chrono::microseconds> timeout);

// Runs a program with ordinary signal handling, and tells whether it ended with status 0.
// Meanwhile ^C and ^\ are meant for it alone.
bool run_and_wait(const std::vector<std::string>& arguments);

} // namespace platform::posix
