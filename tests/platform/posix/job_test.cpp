// What the editor starts, seen from outside: by the program, by the shell that started the editor,
// and by the user at the terminal.
#include "tests/platform/posix/pty.h"
#include "tests/support/tmux.h"

#include <chrono>
#include <csignal>
#include <sstream>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view MODE_LINE = "Vexelquill";

// What a test leaves running lists its number in "pids", to be killed when the test ends. The
// number of one that has ended may be another's by then, so only what runs in the sandbox is
// killed.
class AJob : public testing::Test {
protected:
    ~AJob() override
    {
        std::istringstream pids(sandbox.read("pids"));
        for (std::string pid; pids >> pid;) {
            std::error_code unknown;
            if (std::filesystem::equivalent("/proc/" + pid + "/cwd", sandbox.path(), unknown))
                kill(std::stoi(pid), SIGKILL);
        }
    }

    // Once the file holds a line.
    testing::AssertionResult noted(Pty& pty, const std::string& name)
    {
        return pty.eventually([&] { return sandbox.read(name).ends_with('\n'); });
    }

    std::string pid_in(const std::string& name) const
    {
        std::string pid = sandbox.read(name);
        return pid.substr(0, pid.find('\n'));
    }

    // Tmux's shell becomes bash, a shell with job control.
    static testing::AssertionResult start_bash(const Tmux& tmux)
    {
        tmux.enter("exec bash --norc --noprofile");
        return tmux.eventually(
            [&] { return tmux.command("display -p '#{pane_current_command}'") == "bash\n"; });
    }

    Sandbox sandbox;
};

// A program that the editor ends hears of it first, and may take its time over it, up to a second.
TEST_F(AJob, HearsAHangUpAndHasASecondToActOnIt)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        for (const char* name : {"hup.txt", "ready"})
            std::filesystem::remove(sandbox.path() / name);
        Pty pty(sandbox);
        ASSERT_TRUE(pty.receives(MODE_LINE));
        pty.send("\x18!trap 'sleep 0.3; echo bye >hup.txt; exit' HUP; "
                 "sleep 100 & echo $! >>pids; echo >ready; wait\r");
        ASSERT_TRUE(noted(pty, "ready"));

        kill(pty.process(), signal);
        EXPECT_EQ(pty.exit_status(), -signal);
        EXPECT_EQ(sandbox.read("hup.txt"), "bye\n");
    }
}

// A stopped member of the program's group hears the hang-up only once it goes on, and one that
// ignores it is killed when the wait is over. The program outlasts the wait, or the kernel would
// continue a stopped member once its group was orphaned.
TEST_F(AJob, EndsWholeThoughAMemberIsStoppedOrIgnoresTheHangUp)
{
    Pty pty(sandbox);
    ASSERT_TRUE(pty.receives(MODE_LINE));
    pty.send("\x18!trap 'sleep 5' HUP; "
             "sh -c 'trap \"echo heard >heard; exit\" HUP; echo $$ >stopped; kill -STOP $$' & "
             "(trap '' HUP; exec sleep 100) & echo $! >deaf; wait\r");
    ASSERT_TRUE(noted(pty, "deaf"));
    ASSERT_TRUE(noted(pty, "stopped"));
    const std::string stopped = pid_in("stopped");
    sandbox.write("pids", stopped + ' ' + pid_in("deaf"));
    ASSERT_TRUE(pty.eventually([&] {
        return sandbox.read("/proc/" + stopped + "/stat").find(") T ") != std::string::npos;
    }));

    kill(pty.process(), SIGTERM);
    EXPECT_EQ(pty.exit_status(), -SIGTERM);
    EXPECT_EQ(sandbox.read("heard"), "heard\n");
    EXPECT_TRUE(end_within(pid_in("deaf"), 3s));
}

// The editor lends the terminal to what it runs, and gives it back before it dies.
TEST_F(AJob, KilledWithTheEditorLeavesTheTerminalToTheEditorsParent)
{
    sandbox.write("a.txt", "text\n");
    sandbox.write("parent", "sh -c 'echo $$ >editor; exec vexel a.txt'\n"
                            "echo after\nread x\necho got=$x\n");
    const Tmux tmux(sandbox);
    ASSERT_TRUE(start_bash(tmux));
    tmux.enter("sh parent");
    ASSERT_TRUE(tmux.shows(MODE_LINE));
    tmux.type("\x18!touch started; sleep 60\r");
    ASSERT_TRUE(tmux.eventually([&] { return sandbox.has("started"); }));

    sandbox.run("kill $(cat editor)");
    ASSERT_TRUE(tmux.shows("after"));
    tmux.enter("hello");
    EXPECT_TRUE(tmux.shows("got=hello"));
}

// What the command left running when it ended is no longer the editor's to end.
TEST_F(AJob, ThatHasEndedLeavesItsBackgroundJobToItself)
{
    Pty pty(sandbox);
    ASSERT_TRUE(pty.receives(MODE_LINE));
    pty.send("\x18!sleep 100 & echo $! >pids\r");
    ASSERT_TRUE(pty.receives("[End]"));
    pty.send(" ");
    ASSERT_TRUE(pty.receives(MODE_LINE));

    kill(pty.process(), SIGTERM);
    EXPECT_EQ(pty.exit_status(), -SIGTERM);
    EXPECT_FALSE(end_within(pid_in("pids"), 1500ms));
}

class TheEditor : public AJob {};

// Without the keyboard the editor has no ^C or ^\ of its own, so the terminal's is meant for it.
TEST_F(TheEditor, EndsAtATypedInterruptWhenItsKeysComeFromElsewhere)
{
    sandbox.write("loop.cmd", "write-file started\n!while TRUE\n!endwhile\n");
    const Tmux tmux(sandbox);
    ASSERT_TRUE(start_bash(tmux));
    tmux.enter("ulimit -c 0");
    for (const auto& [key, status] : {std::pair{"C-c", "130"}, {"'C-\\'", "131"}}) {
        std::filesystem::remove(sandbox.path() / "started");
        tmux.enter("vexel @loop.cmd </dev/null");
        ASSERT_TRUE(tmux.eventually([&] { return sandbox.has("started"); }));
        tmux.press(key);
        tmux.enter("echo status $?"); // bash drops the rest of a line whose program ^C ended
        EXPECT_TRUE(tmux.shows(std::string("status ") + status));
    }
}

// The terminal's ^Z stops the whole pipeline, the editor stops with it, and the shell's fg
// continues them all.
TEST_F(AJob, StopsWithTheEditorAndGoesOnWhole)
{
    sandbox.write("a.txt", "text\n");
    const Tmux tmux(sandbox);
    ASSERT_TRUE(start_bash(tmux));
    tmux.enter("vexel a.txt");
    ASSERT_TRUE(tmux.shows(MODE_LINE));
    tmux.type("\x18!echo $$ >pipeline; echo reading; head -1 | cat\r");
    ASSERT_TRUE(tmux.shows("\nreading\n"));
    tmux.press("C-z");
    ASSERT_TRUE(tmux.shows("Stopped"));
    tmux.enter("echo status $?");
    ASSERT_TRUE(tmux.shows("status 148"));

    // Once the pipeline has the terminal, bash has given it the modes in which it stopped.
    tmux.enter("clear; fg");
    const std::string pipeline = pid_in("pipeline");
    ASSERT_TRUE(tmux.eventually([&] {
        return sandbox.run("ps -o tpgid= -p " + pipeline + " | tr -d ' '").output ==
               pipeline + '\n';
    }));
    tmux.enter("pear");
    EXPECT_TRUE(tmux.shows("\npear\npear\n\n\n[End]\n"));
}

// Each program run and each file passed to it leaves no descriptor open, so that the last write
// succeeds after more runs than there may be descriptors.
TEST_F(AJob, LeavesNoDescriptorOpen)
{
    sandbox.write("many", "insert-string kept\n"
                          "set %runs 0\n"
                          "!while &les %runs 300\n"
                          "    shell-command true\n"
                          "    unmark-buffer\n"
                          "    filter-buffer cat\n"
                          "    pipe-command true\n"
                          "    delete-other-windows\n"
                          "    select-buffer main\n"
                          "    set %runs &add %runs 1\n"
                          "!endwhile\n"
                          "write-file out\n"
                          "exit-vexel\n");
    const Tmux tmux(sandbox);
    tmux.enter("ulimit -n 256; vexel @many; echo status $?");
    ASSERT_TRUE(tmux.shows("status 0"));
    EXPECT_EQ(sandbox.read("out"), "kept\r\n");
}

// A folder for temporary files that could not be made takes no slot of the few.
TEST_F(AJob, ThatCouldNotHaveItsFolderLeavesRoomForAnother)
{
    sandbox.write("script", "insert-string kept\n"
                            "set %runs 0\n"
                            "!while &les %runs 8\n"
                            "    !force pipe-command true\n"
                            "    set %runs &add %runs 1\n"
                            "!endwhile\n"
                            "unmark-buffer\n"
                            "filter-buffer \"tr a-z A-Z\"\n"
                            "write-file out\n"
                            "exit-vexel\n");
    const Sandbox::Result result = sandbox.run("TMP=/nonexistent/dir vexel @script </dev/null");
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(sandbox.read("out"), "KEPT\r\n");
}

} // namespace
} // namespace test
