// What signals do to us: those that end or stop the program first give the terminal back, those
// that end it end the job that it runs as well, and a resize or a continuation wakes the wait for
// a key.
#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace platform::posix {

void install_signal_handlers();

enum class Wait { ready, timed_out, interrupted };

Wait wait_for_input(std::optional<std::chrono::microseconds> timeout);

// The mask that the editor was started with, which the programs that it runs start with too.
const sigset_t& mask_for_programs();

// Ends the job, the temporary folders and our hold on the terminal, and then the editor, as the
// signal would have ended it. Safe in a signal handler.
[[noreturn]] void die_of(int signal);

} // namespace platform::posix
