#pragma once

#include <csignal>

namespace platform::posix {

// The signals of a crash, which cannot wait: the program's own fault raises them.
constexpr int CRASH_SIGNALS[] = {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGTRAP};

// Every other signal waits until the end of the scope. Safe in a signal handler.
class [[nodiscard]] SignalHold {
public:
    SignalHold()
    {
        sigset_t held;
        sigfillset(&held);
        for (const int signal : CRASH_SIGNALS)
            sigdelset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalHold() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

private:
    sigset_t previous_;
};

} // namespace platform::posix
