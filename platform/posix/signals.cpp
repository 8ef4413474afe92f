#include "platform/posix/signals.h"

#include "platform/posix/job.h"
#include "platform/posix/private_directories.h"
#include "platform/posix/signal_hold.h"
#include "platform/posix/terminal.h"

#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <span>

namespace platform::posix {
namespace {

sigset_t original_mask;

// Lets the terminal be given back after a stack overflow too.
std::array<char, 65536> handler_stack;

// What the signal would have done without a handler.
void take_default_action(int signal)
{
    std::signal(signal, SIG_DFL);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    std::raise(signal);
}

// Whether the kernel raised the signal, for a key typed at the terminal or for a fault of ours. One
// that a program sends, by kill, sigqueue, tgkill or the like, is marked as sent.
bool raised_by_the_kernel(const siginfo_t& origin)
{
    return origin.si_code > 0;
}

// Our raw keyboard sends no signals, so one from the terminal was typed for a program that we ran,
// however late it comes. One that a program sent is meant for us.
bool meant_for_child(int signal, const siginfo_t& origin)
{
    return (signal == SIGINT || signal == SIGQUIT) && terminal::has_keyboard() &&
           raised_by_the_kernel(origin);
}

[[gnu::no_sanitize_address]] void on_termination(int signal, siginfo_t* origin, void*)
{
    if (meant_for_child(signal, *origin))
        return;
    if (!held_back(signal))
        die_of(signal);
}

// A fault of the editor's own cannot wait, not even for a save; one that was sent ends us as
// SIGTERM does. An abort, ours too, is sent with our own number.
[[gnu::no_sanitize_address]] void on_crash(int signal, siginfo_t* origin, void* context)
{
    const bool sent_by_another = !raised_by_the_kernel(*origin) && origin->si_pid != getpid();
    if (!sent_by_another)
        die_of(signal);
    on_termination(signal, origin, context);
}

// Unlike ignoring a signal, this is not handed down to a child.
void carry_on(int, siginfo_t*, void*) {}

using Handler = void (*)(int, siginfo_t*, void*);

void handle(int signal, Handler handler)
{
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) != 0) // one that the C library keeps for itself
        return;
    if (action.sa_handler != SIG_DFL) // nohup, or a sanitizer, has other plans
        return;
    action.sa_sigaction = handler;
    action.sa_flags = SA_ONSTACK | SA_RESTART | SA_SIGINFO;
    sigaction(signal, &action, nullptr);
}

// The screen is taken again by the repaint that SIGCONT brings about.
void on_stop(int signal, siginfo_t*, void*)
{
    const int error = errno;
    const bool had_keyboard = terminal::give_back();
    take_default_action(signal);
    handle(signal, on_stop);
    if (had_keyboard)
        terminal::take_keyboard(terminal::Modes::from_the_user);
    errno = error;
}

// What the system does with a signal other than end the program. Not one of them is fatal, while
// any other signal, however new, would end the editor without a word.
constexpr int IGNORED_BY_DEFAULT[] = {SIGCHLD, SIGCONT, SIGURG, SIGWINCH};
constexpr int STOPPERS[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// These two get through only during the wait for input, so that it cannot miss one.
constexpr int WAKERS[] = {SIGWINCH, SIGCONT};

bool is_one_of(std::span<const int> signals, int signal)
{
    return std::ranges::find(signals, signal) != signals.end();
}

// A signal that would end the editor is a crash or a termination; nothing for the harmless.
Handler handler_for(int signal)
{
    if (is_one_of(WAKERS, signal))
        return carry_on;
    if (is_one_of(IGNORED_BY_DEFAULT, signal))
        return nullptr;
    if (is_one_of(STOPPERS, signal))
        return on_stop;
    if (is_one_of(CRASH_SIGNALS, signal))
        return on_crash;
    if (signal == SIGPIPE || signal == SIGXFSZ) // a failed write is reported, not died of
        return carry_on;
    return on_termination;
}

} // namespace

// This and the handlers that call it are not instrumented by the address sanitizer, which readies
// the stack before a call that does not return by allocating: in a handler that came during an
// allocation, that would wait for ever.
[[gnu::no_sanitize_address]] void die_of(int signal)
{
    const SignalHold hold; // a hang-up seldom comes alone
    job::end_with_the_editor();
    private_directories::remove_all();
    terminal::give_back();
    take_default_action(signal);
    _exit(128 + signal);
}

void install_signal_handlers()
{
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
        stack.ss_sp = handler_stack.data();
        stack.ss_size = handler_stack.size();
        stack.ss_flags = 0;
        sigaltstack(&stack, nullptr);
    }

    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        if (const Handler handler = handler_for(signal))
            handle(signal, handler);
    }
    std::signal(SIGCHLD, SIG_DFL); // or a child's status would be lost

    sigset_t wakers;
    sigemptyset(&wakers);
    for (const int signal : WAKERS)
        sigaddset(&wakers, signal);
    sigprocmask(SIG_BLOCK, &wakers, &original_mask);
}

Wait wait_for_input(std::optional<std::chrono::microseconds> timeout)
{
    fd_set input;
    FD_ZERO(&input);
    FD_SET(STDIN_FILENO, &input);
    const long microseconds = timeout ? timeout->count() : 0;
    const timespec limit{microseconds / 1'000'000, microseconds % 1'000'000 * 1000};

    const int ready = pselect(STDIN_FILENO + 1, &input, nullptr, nullptr,
                              timeout ? &limit : nullptr, &original_mask);
    if (ready < 0 && errno == EINTR)
        return Wait::interrupted;
    return ready == 0 ? Wait::timed_out : Wait::ready; // the read will meet any other error
}

const sigset_t& mask_for_programs()
{
    return original_mask;
}

} // namespace platform::posix
