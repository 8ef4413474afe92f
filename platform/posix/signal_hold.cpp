#include "platform/posix/signal_hold.h"

#include "platform/posix/signals.h"

namespace platform::posix {
namespace {

// Masking a crash signal would cost the handler for a fault, so a sent one that comes during a
// hold waits here, until the last hold ends. The first hold keeps the mask that the last restores.
volatile std::sig_atomic_t holds = 0;
volatile std::sig_atomic_t held_termination = 0;
sigset_t mask_before_holds;

} // namespace

SignalHold::SignalHold()
{
    sigset_t held;
    sigfillset(&held);
    for (const int signal : CRASH_SIGNALS)
        sigdelset(&held, signal);
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &held, &previous);
    if (holds == 0)
        mask_before_holds = previous;
    holds = holds + 1;
}

SignalHold::~SignalHold()
{
    holds = holds - 1;
    if (holds > 0)
        return;
    if (held_termination != 0)
        die_of(held_termination);
    sigprocmask(SIG_SETMASK, &mask_before_holds, nullptr);
}

bool held_back(int termination)
{
    if (holds == 0)
        return false;
    held_termination = termination;
    return true;
}

} // namespace platform::posix
