#pragma once

#include <csignal>

namespace platform::posix {

// The signals of a crash, which cannot wait: the program's own fault raises them.
constexpr int CRASH_SIGNALS[] = {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGTRAP};

// Every other signal waits until the last hold ends, in whatever order the holds end, and so does a
// crash signal that another program sent. Safe in a signal handler.
class [[nodiscard]] SignalHold {
public:
    SignalHold();
    ~SignalHold();
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;
};

// For the handler of a signal that ends the editor: while a hold lasts, the signal waits for the
// last hold's end, and this tells that it does.
bool held_back(int termination);

} // namespace platform::posix
