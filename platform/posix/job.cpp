#include "platform/posix/job.h"

#include "platform/posix/descriptor.h"
#include "platform/posix/processes.h"
#include "platform/posix/signal_hold.h"
#include "platform/posix/signals.h"

#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <optional>
#include <span>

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
    std::optional<termios> modes;            // the terminal's, as the job found them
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

// At most this many groups end with the job: its own, and those down to the terminal's holder.
constexpr std::size_t MOST_GROUPS = 8;

// The job's group, and each on the line of descent from it to the group that has the terminal: an
// interactive shell moves to a group of its own, and gives the terminal to its foreground job. A
// holder with no line back to the job goes alone with it. Gives the count.
std::size_t groups_to_end(std::span<pid_t, MOST_GROUPS> groups)
{
    groups[0] = job.group;
    const pid_t holder = job.lent ? tcgetpgrp(job.terminal) : -1;
    if (holder <= 0 || holder == job.group || holder == getpgrp())
        return 1;
    groups[1] = holder;
    std::size_t count = 2;
    for (pid_t process = holder; process > 1 && count < groups.size();) {
        const std::optional<processes::Facts> facts = processes::facts_of(process);
        if (!facts || facts->group == getpgrp())
            break;
        if (facts->group == job.group)
            return count;
        if (facts->group != groups[count - 1])
            groups[count++] = facts->group;
        process = facts->parent;
    }
    return 2;
}

// At most this many groups are hung up: those above, and the background jobs of a shell in the job.
constexpr std::size_t MOST_HUNG_UP = 32;

// A program that we started must not outlive us, or it would go on reading the user's keys. So
// each of the job's groups is hung up, as an interactive shell that ignores SIGTERM is, and what
// runs in them a second later is killed. A shell's background jobs are hung up too, as the shell
// would have done, but one that ignores the hang-up, as nohup makes it, is left to run.
void hang_up()
{
    std::array<pid_t, MOST_HUNG_UP> all;
    const std::size_t ending = groups_to_end(std::span(all).first<MOST_GROUPS>());
    const std::size_t hung_up = processes::add_groups_below(job.group, all, ending);
    for (const pid_t group : std::span(all).first(hung_up)) {
        kill(-group, SIGHUP);
        kill(-group, SIGCONT); // a stopped one would not hear it
    }
    const std::span<const pid_t> groups(all.data(), ending);
    constexpr auto STEP = 10ms;
    constexpr timespec pause{0, std::chrono::nanoseconds(STEP).count()};
    for (auto waited = 0ms; processes::any_runs_in(groups); waited += STEP) {
        if (waited >= HANG_UP_PATIENCE) {
            for (const pid_t group : groups)
                kill(-group, SIGKILL);
            return;
        }
        nanosleep(&pause, nullptr);
    }
}

enum class Ending { program_ended, hang_up };

// The one end of a job, whether its program has ended or a signal ends the editor: the terminal
// comes back and its descriptor is closed. The program is left unreaped, so that its group's
// number is no other's until the job is forgotten.
void end(Ending ending)
{
    const SignalHold hold;
    const bool hanging_up = ending == Ending::hang_up && job.group != 0;
    if (hanging_up)
        hang_up();
    job.group = 0;
    take_back_terminal();
    if (hanging_up && job.modes) // what was killed may have left modes of its own
        tcsetattr(job.terminal, TCSANOW, &*job.modes);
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
    if (termios modes{}; tcgetattr(job.terminal, &modes) == 0)
        job.modes = modes;
    else
        job.modes.reset();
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
