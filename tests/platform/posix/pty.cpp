/*
 * Starts the editor on a new pseudo-terminal and watches it from the master side. The constructor
 * opens both ends, notes the terminal's modes and forks; the child makes the slave its controlling
 * terminal and becomes the editor through a shell. eventually() is the loop behind receives() and
 * exit_status(): it collects output in unread_ while it waits for a condition. receives() then
 * moves what it has found from there to passage_.
 */
#include "tests/platform/posix/pty.h"

#include "platform/posix/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

[[noreturn]] void run_on(int terminal, const std::string& line)
{
    // Only the leader of a session without a terminal can take one, so setsid() comes before the
    // ioctl.
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    // The copies lack the close-on-exec flag of the original, so the editor keeps these three and
    // no other descriptor of the pair.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(terminal, descriptor);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT}) // a background job inherits them ignored
        std::signal(signal, SIG_DFL);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(127);
}

} // namespace

Pty::Pty(const Sandbox& sandbox, std::string_view arguments, std::string_view term)
    : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC))
{
    grantpt(master_);
    unlockpt(master_);
    // The test keeps this end open too, so that the modes can still be read once the editor has
    // ended.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    original_modes_ = modes();

    // Both exec steps keep the process number, so signals and the exit status are the editor's own
    // and not a shell's. The shell fills in $PATH before env empties the environment. The
    // arguments stay unquoted, so a redirection among them works.
    const std::string line = "cd " + shell_quoted(sandbox.path().string()) +
                             " && ulimit -c 0 && exec env -i PATH=\"$PATH\" "
                             "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0 TERM=" +
                             std::string(term) + ' ' + shell_quoted(PROGRAM_DIRECTORY) + "/vexel " +
                             std::string(arguments);
    process_ = fork();
    if (process_ == 0)
        run_on(slave_, line);
    if (process_ < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
}

Pty::~Pty()
{
    // Once exit_status() has reaped the process, its number may belong to another.
    if (!ended_) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    close(slave_);
    close(master_);
}

void Pty::send(std::string_view bytes) const
{
    EXPECT_TRUE(platform::posix::write_all(master_, bytes));
}

void Pty::signal_foreground(int signal) const
{
    // The signal comes from the kernel, as for a typed key, and not from a process that called
    // kill().
    EXPECT_EQ(ioctl(master_, TIOCSIG, signal), 0);
}

void Pty::hold_output(bool held) const
{
    EXPECT_EQ(tcflow(slave_, held ? TCOOFF : TCOON), 0);
}

testing::AssertionResult Pty::eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return testing::AssertionFailure() << "got " << testing::PrintToString(unread_);
        // Taking the output keeps the editor from blocking on a full terminal, and the 10 ms in
        // poll() pace the loop.
        std::array<char, 4096> bytes;
        if (pollfd output{master_, POLLIN, 0}; poll(&output, 1, 10) > 0)
            unread_.append(bytes.data(), platform::posix::read_some(master_, bytes).value_or(0));
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Pty::receives(std::string_view text)
{
    const auto result = eventually([&] { return unread_.find(text) != std::string::npos; });
    if (result) {
        // With "abXcd" unread, a search for "X" makes the passage "abX" and leaves "cd", so the
        // next search finds only later output.
        passage_ = unread_.substr(0, unread_.find(text) + text.size());
        unread_.erase(0, passage_.size());
    }
    return result;
}

int Pty::exit_status()
{
    int status = 0;
    // The process can be reaped only once, so a second call would wait in vain until the deadline.
    ended_ = eventually([&] { return waitpid(process_, &status, WNOHANG) == process_; });
    EXPECT_TRUE(ended_);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

bool Pty::has_original_modes() const
{
    return modes() == original_modes_;
}

std::string Pty::modes() const
{
    termios now{};
    EXPECT_EQ(tcgetattr(slave_, &now), 0);
    return testing::PrintToString(
        std::tuple(now.c_iflag, now.c_oflag, now.c_cflag, now.c_lflag, std::to_array(now.c_cc)));
}

namespace {

bool runs(const std::string& pid)
{
    std::ifstream status("/proc/" + pid + "/stat");
    std::string line;
    std::getline(status, line);
    // The line reads like "12 (sh) S 1", and the name may itself hold a parenthesis, so the last
    // one counts. A process that is gone gives an empty line.
    const std::size_t state = line.rfind(") ");
    return state != std::string::npos && line.at(state + 2) != 'Z';
}

} // namespace

testing::AssertionResult end_within(const std::string& pids, std::chrono::milliseconds patience)
{
    // The deadline is shared by all the processes, not begun anew for each.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::istringstream numbers(pids);
    for (std::string pid; numbers >> pid;) {
        while (runs(pid)) {
            if (std::chrono::steady_clock::now() > deadline)
                return testing::AssertionFailure() << pid << " still runs";
            std::this_thread::sleep_for(10ms);
        }
    }
    return testing::AssertionSuccess() << pids << " ended";
}

} // namespace test
