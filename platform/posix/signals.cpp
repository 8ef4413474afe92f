#include "platform/posix/signals.h"

#include "platform/posix/descriptor.h"
#include "platform/posix/private_directories.h"
#include "platform/posix/signal_hold.h"
#include "platform/posix/terminal.h"

#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <span>

namespace platform::posix {
namespace {

using namespace std::chrono_literals;

sigset_t original_mask;

// The process group of the program that runs, which ends with us, or 0.
volatile std::sig_atomic_t child_group = 0;
// The terminal that controls us, while the program has it, or -1.
volatile std::sig_atomic_t lent_terminal = -1;

// How long a program may take over a hang-up before it is killed.
constexpr auto HANG_UP_PATIENCE = 1s;

// Masking a crash signal would cost the handler for a fault, so a sent one that comes during a
// hold waits here, until the last hold ends. The first hold keeps the mask that the last restores.
volatile std::sig_atomic_t holds = 0;
volatile std::sig_atomic_t held_termination = 0;
sigset_t mask_before_holds;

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

// Gives the terminal back to our group, if the program has it.
void take_back_terminal()
{
    const int terminal = lent_terminal;
    if (terminal < 0)
        return;
    const SignalHold hold; // or SIGTTOU would stop us
    tcsetpgrp(terminal, getpgrp());
    lent_terminal = -1;
}

// A program that we started must not outlive us, or it would go on reading the user's keys. So
// its group is hung up, and so is the one that it gave the terminal to, as an interactive shell
// does, which ignores SIGTERM; what ignores the hang-up too is killed once the program has ended.
// The program is left unreaped, so that its group's number is no other's yet.
void end_program()
{
    const pid_t group = child_group;
    if (group == 0)
        return;
    const int terminal = lent_terminal;
    const pid_t holder = terminal >= 0 ? tcgetpgrp(terminal) : -1;
    const std::array groups{group, holder > 0 && holder != getpgrp() ? holder : group};
    for (const pid_t ending : groups) {
        kill(-ending, SIGHUP);
        kill(-ending, SIGCONT); // a stopped one would not hear it
    }
    constexpr auto STEP = 10ms;
    constexpr timespec pause{0, std::chrono::nanoseconds(STEP).count()};
    siginfo_t ended{};
    for (auto waited = 0ms; waited < HANG_UP_PATIENCE; waited += STEP) {
        if (waitid(P_PID, group, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
            break;
        nanosleep(&pause, nullptr);
    }
    for (const pid_t ending : groups)
        kill(-ending, SIGKILL);
    take_back_terminal();
}

// This and the handlers that call it are not instrumented by the address sanitizer, which readies
// the stack before a call that does not return by allocating: in a handler that came during an
// allocation, that would wait for ever.
[[noreturn, gnu::no_sanitize_address]] void die_of(int signal)
{
    const SignalHold hold; // a hang-up seldom comes alone
    end_program();
    private_directories::remove_all();
    terminal::give_back();
    take_default_action(signal);
    _exit(128 + signal);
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
    if (holds > 0)
        held_termination = signal;
    else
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

// The terminal that controls us is lent to the program that we run, while it is ours to lend, so
// that the program alone reads it and hears its keys.
bool is_ours(int terminal)
{
    return terminal >= 0 && tcgetpgrp(terminal) == getpgrp();
}

void lend_terminal(int terminal, pid_t group)
{
    if (!is_ours(terminal))
        return;
    tcsetpgrp(terminal, group);
    lent_terminal = terminal;
}

// The program leads a process group of its own, which ends with us, and takes the terminal from
// the start, before it can read it.
std::optional<pid_t> spawn(std::vector<std::string> arguments, int terminal)
{
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &original_mask);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const bool lent = is_ours(terminal);
    if (lent)
        posix_spawn_file_actions_addtcsetpgrp_np(&actions, terminal);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words[0], &actions, &attributes, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return std::nullopt;
    if (lent)
        lent_terminal = terminal;
    return child;
}

// Waits until the program ends, and leaves it unreaped. When it stops, we stop with the same
// signal, so that the shell that started us can take the terminal; when we go on, so does it.
void wait_for_end(pid_t child, int terminal)
{
    for (;;) {
        siginfo_t state{};
        if (waitid(P_PID, child, &state, WEXITED | WSTOPPED | WNOWAIT) != 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (state.si_code != CLD_STOPPED)
            return;
        const int stop = state.si_status;
        waitid(P_PID, child, &state, WSTOPPED | WNOHANG);
        take_back_terminal();
        std::raise(stop);
        lend_terminal(terminal, child);
        kill(-child, SIGCONT);
    }
}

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

bool run_and_wait(const std::vector<std::string>& arguments)
{
    const int terminal = open_file("/dev/tty", O_RDWR);
    std::optional<pid_t> child;
    {
        const SignalHold hold; // so that an ending signal knows what to end
        child = spawn(arguments, terminal);
        child_group = child.value_or(0);
    }
    int status = -1;
    if (child) {
        wait_for_end(*child, terminal);
        take_back_terminal();
        child_group = 0;
        while (waitpid(*child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (terminal >= 0)
        close(terminal);
    return status == 0;
}

} // namespace platform::posix
