#include "platform/posix/job.h"

#include "platform/posix/descriptor.h"
#include "platform/posix/signal_hold.h"
#include "platform/posix/signals.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <optional>

namespace platform::posix::job {
namespace {

using namespace std::chrono_literals;

// How long a program may take over a hang-up before it is killed.
constexpr auto HANG_UP_PATIENCE = 1s;

// The one job, as a signal handler may find it at any moment. Each change to it is made with
// signals held.
struct Job {
    volatile std::sig_atomic_t terminal = -1; // the one that controls us, opened for the job
    volatile std::sig_atomic_t group = 0; // led by the program, which stays unreaped till the end
    volatile std::sig_atomic_t lent = false; // whether the group has the terminal
};

Job job;

// The terminal is lent only while it is ours to lend, so that the job alone reads it and hears
// its keys.
bool terminal_is_ours()
{
    return job.terminal >= 0 && tcgetpgrp(job.terminal) == getpgrp();
}

void lend_terminal()
{
    const SignalHold hold;
    if (!terminal_is_ours())
        return;
    tcsetpgrp(job.terminal, job.group);
    job.lent = true;
}

void take_back_terminal()
{
    const SignalHold hold; // or SIGTTOU would stop us
    if (!job.lent)
        return;
    tcsetpgrp(job.terminal, getpgrp());
    job.lent = false;
}

// A program that we started must not outlive us, or it would go on reading the user's keys. So
// its group is hung up, and so is the one that it gave the terminal to, as an interactive shell
// does, which ignores SIGTERM; what ignores the hang-up too is killed once the program has ended.
void hang_up()
{
    const pid_t group = job.group;
    const pid_t holder = job.lent ? tcgetpgrp(job.terminal) : -1;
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
}

enum class Ending { program_ended, hang_up };

// The one end of a job, whether its program has ended or a signal ends the editor: the terminal
// comes back and its descriptor is closed. The program is left unreaped, so that its group's
// number is no other's until the job is forgotten.
void end(Ending ending)
{
    const SignalHold hold;
    if (ending == Ending::hang_up && job.group != 0)
        hang_up();
    job.group = 0;
    take_back_terminal();
    if (job.terminal >= 0)
        close(job.terminal);
    job.terminal = -1;
}

// Either the job runs, with the terminal from the start if we have it to lend, or nothing of it is
// left: a program that could not start may have taken the terminal already.
std::optional<pid_t> start(std::vector<std::string> arguments)
{
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    const SignalHold hold; // so that an ending signal finds the job whole
    job.terminal = open_file("/dev/tty", O_RDWR);
    job.lent = terminal_is_ours();
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &mask_for_programs());
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (job.lent)
        posix_spawn_file_actions_addtcsetpgrp_np(&actions, job.terminal);
    pid_t program = 0;
    const int error =
        posix_spawnp(&program, words[0], &actions, &attributes, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        end(Ending::program_ended);
        return std::nullopt;
    }
    job.group = program;
    return program;
}

// Waits until the program ends, and leaves it unreaped. A stop of the job stops our whole group
// as the terminal's ^Z would, so that a parent that is no job-control shell, such as "sh -c",
// stops too and whoever started it sees the job stop. Where nobody could continue us, the stop
// does nothing, and the job goes on at once.
void wait_for_end(pid_t program)
{
    for (;;) {
        siginfo_t state{};
        if (waitid(P_PID, program, &state, WEXITED | WSTOPPED | WNOWAIT) != 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (state.si_code != CLD_STOPPED)
            return;
        waitid(P_PID, program, &state, WSTOPPED | WNOHANG);
        take_back_terminal();
        kill(0, SIGTSTP);
        lend_terminal();
        kill(-program, SIGCONT);
    }
}

} // namespace

bool run(const std::vector<std::string>& arguments)
{
    const std::optional<pid_t> program = start(arguments);
    if (!program)
        return false;
    wait_for_end(*program);
    end(Ending::program_ended);
    int status = -1;
    while (waitpid(*program, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0;
}

void end_with_the_editor()
{
    end(Ending::hang_up);
}

} // namespace platform::posix::job
