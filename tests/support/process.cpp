#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace test {

// A pane's processes have a session of their own, named by the pane's first process. They are
// asked to end with the server, and made to when they have not within two seconds. One that has
// ended counts as ended, though nothing may reap it.
const std::string_view END_TERMINAL = R"sh(
running() { ps -o stat=,pid= -s "$1" | awk '$1 !~ /^Z/ { print $2 }'; }
panes=$(tmux -S tmux.socket list-panes -a -F '#{pane_pid}' 2>/dev/null)
tmux -S tmux.socket kill-server 2>/dev/null
for pane in $panes; do
    tick=0
    while [ -n "$(running "$pane")" ] && [ $tick -lt 20 ]; do
        sleep 0.1
        tick=$((tick + 1))
    done
    kill -KILL $(running "$pane") 2>/dev/null
done
)sh";

namespace {

// It learns from the test the process group of the command that runs, if one does, and acts once
// the test has shut its side of the socket, or died. What it starts then has no share in the
// socket, so that the test sees the socket close when the watcher is done.
const std::string WATCHER = "trap '' HUP INT TERM\n"
                            "group=\n"
                            "while read -r line; do group=$line; done\n"
                            "{\n"
                            "cd \"$1\" || exit\n"
                            "[ -n \"$group\" ] && kill -KILL -- \"-$group\" 2>/dev/null\n" +
                            std::string(END_TERMINAL) +
                            "cd / && rm -rf -- \"$1\"\n"
                            "} </dev/null\n";

[[noreturn]] void fail_system_call(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// The test's end is its alone, or a program that the test starts would keep the socket open. The
// watcher is no child of the test's, since a time-out kills all that descend from the test, and it
// writes nowhere, since what reads the test's output may wait for all who hold it.
void start_watcher(const std::filesystem::path& root, int& watcher)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        fail_system_call("socketpair");
    const pid_t pid = fork();
    if (pid < 0)
        fail_system_call("fork");
    if (pid == 0) {
        setsid();
        if (fork() == 0) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(ends[1], STDIN_FILENO);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            execl("/bin/sh", "sh", "-c", WATCHER.c_str(), "sh", root.c_str(), nullptr);
        }
        _exit(0);
    }
    close(ends[1]);
    watcher = ends[0];
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// A watcher that has gone fails the test, where a signal would end it without a word.
bool tell(int watcher, const std::string& line)
{
    const std::string text = line + '\n'; // short enough to go at once
    if (send(watcher, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text))
        return true;
    ADD_FAILURE() << "The sandbox's watcher has gone";
    return false;
}

} // namespace

Sandbox::Sandbox()
{
    std::string name = std::filesystem::temp_directory_path() / "vexel-test-XXXXXX";
    if (!mkdtemp(name.data()))
        fail_system_call(name);
    root_ = name;
    path_ = root_ / "home";
    std::filesystem::create_directory(path_);
    start_watcher(root_, watcher_);
}

// The watcher cleans up as it would after a test that died, and the socket closes when it is done.
// One that has gone is replaced for that.
Sandbox::~Sandbox()
{
    if (!tell(watcher_, "")) {
        close(watcher_);
        start_watcher(root_, watcher_);
    }
    shutdown(watcher_, SHUT_WR);
    char ignored = 0;
    for (ssize_t got = 1; got > 0 || (got < 0 && errno == EINTR);)
        got = ::read(watcher_, &ignored, 1);
    close(watcher_);
}

void Sandbox::write(const std::filesystem::path& name, std::string_view bytes) const
{
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string Sandbox::read(const std::filesystem::path& name) const
{
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
}

bool Sandbox::has(const std::filesystem::path& name) const
{
    return std::filesystem::exists(path_ / name);
}

// What the command leaves running in its group when it ends is ended too. Its first process is
// reaped only after that, so that the group's number cannot be another's yet.
int Sandbox::run_in_own_group(const std::string& line) const
{
    const pid_t pid = fork();
    if (pid < 0)
        fail_system_call("fork");
    if (pid == 0) {
        setpgid(0, 0);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    setpgid(pid, pid);
    tell(watcher_, std::to_string(pid));
    siginfo_t ended;
    while (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    kill(-pid, SIGKILL);
    tell(watcher_, "");
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

Sandbox::Result Sandbox::run(std::string_view command, std::string_view input) const
{
    write(root_ / "input", input);
    constexpr std::uintmax_t BLOCK = 512; // the unit of the shell's file size limit
    const std::string line =
        "ulimit -S -f " + std::to_string(WRITE_LIMIT / BLOCK) + " && cd " +
        shell_quoted(path_.string()) +
        " && unset COMSPEC TMP NO_COLOR && HOME=$PWD PATH=" + shell_quoted(PROGRAM_DIRECTORY) +
        ":$PATH sh -c " + shell_quoted(command) + " <../input >../output 2>../errors";
    const int status = run_in_own_group(line);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            read(root_ / "output"), read(root_ / "errors")};
}

std::string shell_quoted(std::string_view word)
{
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'')
            quoted += "'\\'";
        quoted += c;
    }
    return quoted + "'";
}

} // namespace test
