// The real editor as its user sees it.
#include "tests/platform/posix/pty.h"
#include "tests/support/tmux.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <tuple>

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// `exec` puts the editor in place of the sh that wrote `pid`, so the number in that file is the
// editor's own. The single quotes keep the outer shell from filling in its own number for `$$`.
constexpr std::string_view START_NOTING_PID = "sh -c 'echo $$ >pid; exec vexel numbers'";

// Counts such as "[Read 100 lines]" rest on the file that the constructor writes.
class InTmux : public testing::Test {
protected:
    InTmux() { sandbox.run("seq 100 >numbers"); }

    Sandbox sandbox;
};

// Text from line 1 on, the mode line and the message line in `used` rows, and nothing below them.
testing::AssertionResult fills(const Tmux& tmux, int used, std::size_t width,
                               std::string_view message)
{
    // The whole screen is compared, and rows left empty in `expected` must be blank on it. With 24
    // rows used, rows 0 to 21 hold 1 to 22, row 22 the mode line and row 23 the message.
    return tmux.eventually([&] {
        std::vector<std::string> rows = tmux.rows();
        std::vector<std::string> expected(rows.size());
        for (int row = 0; row < used - 2; ++row)
            expected.at(row) = std::to_string(row + 1);
        // These are 49 characters, so at a width of 80 the resize adds 31 equals signs. A width
        // under 49 would cut the file name instead.
        expected.at(used - 2) = "== Vexelquill 3.9 () == numbers == File: numbers ";
        expected.at(used - 2).resize(width, '=');
        expected.at(used - 1) = message;
        return rows == expected;
    });
}

// What is typed before the shell names the job that it continues would be echoed above the name,
// or wiped by the clear.
testing::AssertionResult continues_the_job(const Tmux& tmux)
{
    tmux.enter("clear");
    // A lone prompt in the top row shows that the clear is over. `fg` is then echoed in row 0 and
    // the job's name lands in row 1, where the last step looks for it.
    if (!tmux.eventually([&] { return tmux.rows().at(0) == "$"; }))
        return testing::AssertionFailure() << "the screen was not cleared";
    tmux.enter("fg");
    return tmux.eventually([&] { return !tmux.rows().at(1).empty(); });
}

// Once the editor has left its screen to run a program, what is typed next reaches the program.
testing::AssertionResult gives_up_the_screen(const Tmux& tmux)
{
    // tmux says 1 while the alternate screen is in use. Tests that turn that screen off have to
    // wait for text instead.
    return tmux.eventually([&] { return tmux.command("display -p '#{alternate_on}'") == "0\n"; });
}

TEST_F(InTmux, StartsWithTheRowsAndColumnsThatFit)
{
    // The picture is at most 25 rows of 80 columns here and shrinks with the terminal: 100 by 50
    // still gives 25 by 80, while 60 by 10 gives 10 by 60.
    for (const auto& [columns, rows] : {std::pair(80, 24), {80, 25}, {100, 50}, {60, 10}}) {
        const Sandbox own;
        own.write("numbers", sandbox.read("numbers"));
        const Tmux tmux(own, columns, rows);
        tmux.enter("vexel numbers");
        EXPECT_TRUE(fills(tmux, std::min(rows, 25), std::min(columns, 80), "[Read 100 lines]"));
    }
}

TEST_F(InTmux, ATallTerminalHasAnEga)
{
    // EGA brings 43 rows, so in this terminal of 50 the last seven must stay blank.
    sandbox.write("vexel.rc", "set $sres EGA\n");
    const Tmux tmux(sandbox, 100, 50);
    tmux.enter("vexel numbers");
    EXPECT_TRUE(fills(tmux, 43, 80, "[Read 100 lines]"));
}

TEST_F(InTmux, AnotherAdapterIsFittedToTheTerminalToo)
{
    sandbox.write("vexel.rc", "set $sres MONO\n");
    const Tmux tmux(sandbox, 80, 24);
    tmux.enter("vexel numbers");
    EXPECT_TRUE(fills(tmux, 24, 80, "[Read 100 lines]"));
}

TEST_F(InTmux, DrawsOnATerminalThatWasOpenedOnlyForReading)
{
    const Tmux tmux(sandbox);
    // Standard input is the terminal opened for reading and standard output is a file, so neither
    // can take the drawing.
    tmux.enter("vexel numbers </dev/tty >out");
    EXPECT_TRUE(fills(tmux, 25, 80, "[Read 100 lines]"));
}

TEST_F(InTmux, CursorAndFunctionKeysTypeNothingAtAPrompt)
{
    const Tmux tmux(sandbox);
    tmux.enter("vexel numbers");
    ASSERT_TRUE(tmux.shows("Vexelquill"));
    // S-F6 must not count as an answer to the question about leaving with changed text, which `n`
    // then declines. Left and DC must put nothing between `a` and `b` in the file name. The " ="
    // that follows the name on the mode line shows that it ends there.
    tmux.press("x C-x C-c S-F6 n C-x C-w a Left DC b Enter");
    EXPECT_TRUE(tmux.shows("File: ab ="));
}

TEST_F(InTmux, KeysArriveAsOnAPc)
{
    // The loop tests the key before it reads the next, so the closing `q`, 113, is written down
    // too.
    sandbox.write("vexel.rc", R"(update-screen
!while &not &equ $lastkey 113
    set %key &gtk
    insert-string &cat $lastkey " "
!endwhile
write-file keys
exit-vexel
)");
    const Tmux tmux(sandbox);
    tmux.enter("vexel; echo status $?");
    ASSERT_TRUE(tmux.shows("Vexelquill"));
    // C-c, C-z, C-s and C-q must come through as 3, 26, 19 and 17 rather than act on the terminal.
    // Keys beyond ASCII arrive as 0 and a second number, such as 0 72 for Up. F11, F12, BTab, C-Up
    // and S-Left have no number in the expected list, so they must give nothing at all.
    tmux.press("C-c C-z C-s C-q C-v C-o C-j 'C-\\' Enter BSpace M-f C-Space a "
               "Up Down Left Right Home End PPage NPage IC DC C-Left C-Right C-PPage C-NPage "
               "F1 F4 F5 F7 F8 F9 F10 S-F1 S-F5 S-F9 S-F10 F11 F12 BTab C-Up S-Left q");
    ASSERT_TRUE(tmux.shows("status 0"));
    EXPECT_EQ(sandbox.read("keys"),
              "3 26 19 17 22 15 10 28 13 127 27 102 0 3 97 "
              "0 72 0 80 0 75 0 77 0 71 0 79 0 73 0 81 0 82 0 83 0 115 0 116 0 132 0 118 "
              "0 59 0 62 0 63 0 65 0 66 0 67 0 68 0 84 0 88 0 92 0 93 113 \r\n");
}

TEST_F(InTmux, ColoursAreShownUnlessNoColorIsSet)
{
    sandbox.write("vexel.rc", "add-mode Red\nadd-mode blue\ninsert-string $sres\n");
    const Tmux tmux(sandbox);
    tmux.enter("vexel; NO_COLOR=1 vexel");
    ASSERT_TRUE(tmux.shows("Vexelquill"));
    const std::string colour = tmux.command("capture-pane -p -e");
    // 31 and 44 are red on blue, the two modes set above; 30 and 47 are the mode line's black on
    // white.
    EXPECT_THAT(colour, HasSubstr("\x1B[31m\x1B[44mCGA"));
    EXPECT_THAT(colour, HasSubstr("\x1B[30m\x1B[47m=* Vexelquill"));

    // The argument from C-u lets the first editor go without asking about its changed text, and
    // the shell then starts the one with NO_COLOR.
    tmux.press("C-u C-x C-c");
    ASSERT_TRUE(tmux.shows("MONO"));
    ASSERT_TRUE(tmux.shows("Vexelquill"));
    const std::string mono = tmux.command("capture-pane -p -e");
    // MONO at the very start means that no colour code comes before the text. The mode line stands
    // out by reverse video, code 7, alone.
    EXPECT_THAT(mono, testing::StartsWith("MONO"));
    EXPECT_THAT(mono, HasSubstr("\x1B[7m=* Vexelquill"));
}

TEST_F(InTmux, EveryByteIsShownAsItsGlyphAndUmlautsAreTyped)
{
    // Sent raw, ESC [2J in the name or 9B 2J in the text could clear the terminal. The literal is
    // split because the 2 would otherwise be read as part of the \x9B escape.
    sandbox.write("odd\x1B[2J", "\x9B"
                                "2J \xC9\xCD\xBB \x1B[2J\n");
    const Tmux tmux(sandbox);
    tmux.enter("vexel odd*");
    ASSERT_TRUE(tmux.shows("File: odd^[[2J"));
    tmux.type("Grüße ");
    ASSERT_TRUE(tmux.shows("Grüße ¢2J ╔═╗ ^[[2J\n"));

    tmux.press("C-x C-w");
    // The backslash parts the folder from the name, so the file turns up as Maß. Its text is saved
    // in single bytes, ü as 81 and ß as E1.
    tmux.enter(".\\Maß");
    ASSERT_TRUE(tmux.shows("[Wrote 1 line]"));
    EXPECT_THAT(sandbox.read("Maß"), testing::StartsWith("Gr\x81\xE1"));
}

TEST_F(InTmux, AResizeRepaintsAndLeavesTheWindowsAlone)
{
    const Tmux tmux(sandbox);
    tmux.enter("vexel numbers");
    ASSERT_TRUE(tmux.shows("Vexelquill"));
    tmux.press("M-1 1 C-n C-x C-f");
    ASSERT_TRUE(tmux.shows("Find file:"));
    tmux.press("C-g");
    ASSERT_TRUE(tmux.shows("[Aborted]"));

    tmux.resize(20, 4);
    EXPECT_TRUE(tmux.eventually([&] {
        // Four rows have no room for the mode line: they show the text down to the cursor's line
        // and the message below it.
        return tmux.rows() == std::vector<std::string>{"10", "11", "12", "[Aborted]"};
    }));
    tmux.resize(100, 50);
    EXPECT_TRUE(fills(tmux, 25, 80, "[Aborted]"));
}

TEST_F(InTmux, ALongMessageOrReplyIsShownWholeAndLeavesNoTrace)
{
    const std::string first_row(80, 'm');
    // The first 80 characters fill a row exactly, so "more" has to go on a second one.
    sandbox.write("vexel.rc", "1 store-macro\nwrite-message " + first_row + "more\n!endm\n");
    const Tmux tmux(sandbox, 80, 24);
    tmux.enter("vexel numbers");
    ASSERT_TRUE(tmux.shows("Vexelquill"));

    tmux.press("S-F1");
    EXPECT_TRUE(tmux.shows("\n" + first_row + "\nmore\n"));
    tmux.press("C-f");
    EXPECT_TRUE(fills(tmux, 24, 80, ""));

    tmux.press("C-x !");
    // The prompt's `!` takes one column, hence 79 letters for the first row, 80 for the second and
    // "end" on a third. C-u then empties the reply, and the rows that it covered must show the
    // text again.
    tmux.type(first_row.substr(1) + first_row + "end");
    EXPECT_TRUE(tmux.shows("\n!" + first_row.substr(1) + "\n" + first_row + "\nend\n"));
    tmux.press("C-u");
    EXPECT_TRUE(fills(tmux, 24, 80, "!"));
}

TEST_F(InTmux, LeavesToAnUndamagedShell)
{
    const Tmux tmux(sandbox);
    tmux.enter("vexel numbers >/dev/null; echo status $?");
    ASSERT_TRUE(tmux.shows("Vexelquill"));
    tmux.press("C-x C-c");
    ASSERT_TRUE(tmux.shows("$ vexel numbers >/dev/null; echo status $?\nstatus 0\n$\n"));
    const std::string screen = tmux.command("capture-pane -p -e");
    EXPECT_THAT(screen, Not(HasSubstr("Vexelquill")));
    EXPECT_THAT(screen, Not(HasSubstr("\x1B")));
    // The shell's own screen is back, the cursor is visible and long lines wrap.
    EXPECT_EQ(tmux.command("display -p '#{alternate_on} #{cursor_flag} #{wrap_flag}'"), "0 1 1\n");
}

TEST_F(InTmux, AStoppedEditorGivesTheTerminalBackAndTakesItAgain)
{
    const Tmux tmux(sandbox);
    tmux.enter(START_NOTING_PID);
    // The second TSTP comes after a TTIN, so stopping has to work again after the editor was
    // continued.
    for (const std::string signal : {"TSTP", "TTIN", "TSTP"}) {
        ASSERT_TRUE(fills(tmux, 25, 80, "[Read 100 lines]"));
        sandbox.run("kill -" + signal + " $(cat pid)");
        ASSERT_TRUE(gives_up_the_screen(tmux));
        // `bg` continues the editor without giving it the terminal, and it must not draw over the
        // shell in the meantime. The sum tells output from echo: the typed line holds `6 * 7`, and
        // only its result reads 42.
        tmux.enter("clear; bg; sleep 0.1; echo shell $((6 * 7))");
        ASSERT_TRUE(tmux.shows("\nshell 42\n"));
        tmux.enter("clear; fg");
    }
    ASSERT_TRUE(tmux.shows("Vexelquill"));
    tmux.press("C-z x C-x C-s");
    EXPECT_TRUE(tmux.shows("[Wrote 100 lines]"));
}

// A parent that is no job-control shell stops with the editor, so that the shell above sees it.
TEST_F(InTmux, AStoppedCommandStopsTheEditorAndGoesOnWithIt)
{
    // The editor is started in place of its sh, below an sh that `; true` keeps waiting, and from
    // another editor, where \x18 is C-x.
    const std::pair<std::string_view, std::string_view> starts[] = {
        {START_NOTING_PID, ""},
        {"sh -c 'vexel numbers; true'", ""},
        {"vexel", "\x18!vexel numbers\r"},
    };
    for (const auto& [line, keys] : starts) {
        SCOPED_TRACE(line);
        const Tmux tmux(sandbox);
        tmux.enter(line);
        tmux.type(keys);
        ASSERT_TRUE(fills(tmux, 25, 80, "[Read 100 lines]"));
        // `read` needs the terminal, so "got pear" shows that the command has it again after `fg`.
        tmux.type("\x18!echo waiting; read line; echo got $line\r");
        ASSERT_TRUE(tmux.shows("\nwaiting\n"));
        tmux.press("C-z");
        ASSERT_TRUE(tmux.shows("Stopped"));
        ASSERT_TRUE(continues_the_job(tmux));
        tmux.enter("pear");
        ASSERT_TRUE(tmux.shows("\npear\ngot pear\n\n\n[End]\n"));
        tmux.press("Space");
        EXPECT_TRUE(fills(tmux, 25, 80, ""));
    }
}

// A shell that stops itself gives the terminal back to whoever started the editor, and has it again
// once the editor is continued.
TEST_F(InTmux, AShellThatStopsItselfStopsTheEditor)
{
    for (const std::string_view shell : {"bash", "sh"}) {
        SCOPED_TRACE(shell);
        const Tmux tmux(sandbox);
        // SHELL decides which shell C-x c starts. Each is stopped in its own way below, as
        // `suspend` is used for bash alone.
        tmux.enter("SHELL=/bin/" + std::string(shell) + ' ' + std::string(START_NOTING_PID));
        ASSERT_TRUE(fills(tmux, 25, 80, "[Read 100 lines]"));
        tmux.press("C-x c");
        ASSERT_TRUE(gives_up_the_screen(tmux));
        tmux.enter(shell == "bash" ? "suspend" : "kill -STOP $$");
        ASSERT_TRUE(tmux.shows("Stopped"));
        ASSERT_TRUE(continues_the_job(tmux));
        tmux.enter("echo inner $((6 * 7))");
        ASSERT_TRUE(tmux.shows("inner 42\n"));
        tmux.enter("exit");
        EXPECT_TRUE(fills(tmux, 25, 80, ""));
    }
}

// The shell that the editor started, which ignores SIGTERM, does not take what is typed next.
TEST_F(InTmux, AKilledEditorTakesItsShellAlong)
{
    const Tmux tmux(sandbox);
    tmux.enter(START_NOTING_PID);
    ASSERT_TRUE(fills(tmux, 25, 80, "[Read 100 lines]"));
    tmux.press("C-x c");
    ASSERT_TRUE(tmux.eventually([&] { return tmux.rows().at(1) == "$"; })); // the shell's prompt
    tmux.enter("echo inner $((6 * 7))");
    ASSERT_TRUE(tmux.shows("\ninner 42\n$\n"));

    sandbox.run("kill $(cat pid)");
    ASSERT_TRUE(tmux.shows("\ninner 42\n$ Terminated\n$"));
    tmux.enter("clear; echo outer $$");
    // tmux knows the pane's first process, the outer shell. The same number from `$$` shows that
    // this shell read the line.
    EXPECT_TRUE(tmux.shows("outer " + tmux.command("display -p '#{pane_pid}'")));
}

// An interactive shell moves to a process group of its own and gives the terminal to its foreground
// job, but both end with the editor, however they take a hang-up, and the outer shell keeps the
// keyboard.
TEST_F(InTmux, AKilledEditorTakesItsShellsForegroundJobAlong)
{
    // Each case names the keys that start the shell, what is typed before the job, and the signal
    // for the editor. An ignored HUP is inherited by the job, so a hang-up alone would end neither
    // the shell nor the job.
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"C-x c", "", "TERM"},
        {"C-x c", "trap '' HUP; ", "HUP"},
        {"C-x ! bash Enter", "", "INT"},
        {"C-x ! bash Enter", "trap '' HUP; ", "QUIT"},
    };
    for (const auto& [keys, deaf, signal] : cases) {
        for (const std::string_view job : {"sleep 60", "vexel"}) {
            SCOPED_TRACE(testing::Message() << keys << ", " << deaf << job << ", " << signal);
            // The numbers are appended, so those of an earlier round would satisfy the wait for
            // two lines at once.
            std::filesystem::remove(sandbox.path() / "pids");
            const Tmux tmux(sandbox);
            tmux.enter("SHELL=/bin/bash " + std::string(START_NOTING_PID));
            ASSERT_TRUE(fills(tmux, 25, 80, "[Read 100 lines]"));
            tmux.press(std::string(keys));
            ASSERT_TRUE(gives_up_the_screen(tmux));
            // The first number is the interactive shell's. The second is the job's, since `exec`
            // keeps the process of the sh that wrote it.
            tmux.enter(std::string(deaf) + "echo $$ >>pids; sh -c 'echo $$ >>pids; exec " +
                       std::string(job) + "'");
            ASSERT_TRUE(tmux.eventually([&] {
                const std::string pids = sandbox.read("pids");
                return std::ranges::count(pids, '\n') == 2;
            }));

            sandbox.run("kill -" + std::string(signal) + " $(cat pid)");
            EXPECT_TRUE(end_within(sandbox.read("pids"), 3s));
            tmux.enter("clear; echo outer $$");
            EXPECT_TRUE(tmux.shows("outer " + tmux.command("display -p '#{pane_pid}'")));
        }
    }
}

// A shell hangs up its background jobs when it is hung up itself, or else the editor does it.
TEST_F(InTmux, AKilledEditorHangsUpItsShellsBackgroundJobs)
{
    for (const std::string_view shell : {"sh", "bash"}) {
        SCOPED_TRACE(shell);
        const Tmux tmux(sandbox);
        tmux.enter("SHELL=/bin/" + std::string(shell) + ' ' + std::string(START_NOTING_PID));
        ASSERT_TRUE(fills(tmux, 25, 80, "[Read 100 lines]"));
        tmux.press("C-x c");
        ASSERT_TRUE(gives_up_the_screen(tmux));
        tmux.enter("sleep 60 & echo $! >job");
        // The newline shows that the number is complete. The file is removed after each round, or
        // the next would take the old number for its own.
        ASSERT_TRUE(tmux.eventually([&] { return sandbox.read("job").ends_with('\n'); }));

        sandbox.run("kill $(cat pid)");
        EXPECT_TRUE(end_within(sandbox.read("job"), 3s));
        std::filesystem::remove(sandbox.path() / "job");
    }
}

// Whether the editor's process group has the terminal.
bool has_the_terminal(const Sandbox& sandbox)
{
    // The equals signs leave out the headings, so that only the two numbers are parsed. Without
    // output, `own` and `foreground` keep their unequal starting values and the answer is false.
    const Sandbox::Result group = sandbox.run("ps -o pgid=,tpgid= -p $(cat pid)");
    std::istringstream numbers(group.output);
    pid_t own = 0;
    pid_t foreground = -1;
    numbers >> own >> foreground;
    return own == foreground;
}

// A program that cannot be started may have taken the terminal already. The editor takes it back
// before it goes on, and loses nothing.
TEST_F(InTmux, AProgramThatCannotStartLeavesTheTerminalToTheEditor)
{
    const Tmux tmux(sandbox);
    tmux.enter("COMSPEC=/nonexistent " + std::string(START_NOTING_PID));
    ASSERT_TRUE(fills(tmux, 25, 80, "[Read 100 lines]"));
    const std::pair<std::string_view, std::string_view> commands[] = {
        {"C-x ! echo Space hi Enter", "[End]"},
        {"C-x '#' sort Enter", "[Execution failed]"},
        {"C-x @ ls Enter", ""},
        {"C-x c", ""},
    };
    // Each round puts one more x before the 1, which shows that the key typed after the failed
    // start reached the editor and that nothing was lost before.
    std::string typed = "1";
    for (const auto& [keys, message] : commands) {
        SCOPED_TRACE(keys);
        tmux.press(std::string(keys));
        ASSERT_TRUE(tmux.shows(message));
        // After C-x ! the editor waits at [End] for a key, so Space has to come before the x.
        tmux.press(keys.starts_with("C-x !") ? "Space x" : "x");
        typed.insert(0, "x");
        ASSERT_TRUE(tmux.eventually([&] { return tmux.rows().at(0) == typed; }));
        EXPECT_TRUE(has_the_terminal(sandbox));
    }
    tmux.press("C-x C-s");
    ASSERT_TRUE(tmux.shows("[Wrote 100 lines]"));
    EXPECT_THAT(sandbox.read("numbers"), testing::StartsWith("xxxx1\n2\n"));
}

TEST_F(InTmux, InTheBackgroundItLeavesTheTerminalAloneAndCanBeKilled)
{
    sandbox.write("script", "update-screen\nexit-vexel\n");
    const Tmux tmux(sandbox);
    tmux.command("set -w alternate-screen off"); // so that any drawing would wipe the screen
    tmux.enter("echo first; vexel @script </dev/null & wait; vexel numbers &");
    // The second editor has to stop by itself; T in /proc is the stopped state.
    tmux.enter("until grep -q '^State:.T' /proc/$!/status; do sleep 0.01; done");
    // A stopped process acts on the TERM only once CONT lets it run. `kill -0` sends nothing and
    // fails once the process is gone.
    tmux.enter(
        "kill $!; kill -CONT $!; while kill -0 $! 2>&-; do sleep 0.01; done; echo gone $((6 * 7))");
    EXPECT_TRUE(tmux.shows("gone 42\n"));
    EXPECT_TRUE(tmux.shows("first\n"));
}

TEST_F(InTmux, WithoutAnAlternateScreenOthersStartOnACleanRowBelow)
{
    const Tmux tmux(sandbox);
    tmux.command("set -w alternate-screen off");
    tmux.enter(START_NOTING_PID);
    ASSERT_TRUE(tmux.shows("Vexelquill"));
    tmux.press("C-x c");
    // The picture stays on the screen: the mode line ends in `=`, the message row is empty, and
    // the prompt has the row below.
    ASSERT_TRUE(tmux.shows("=\n\n$\n"));
    tmux.enter("exit");
    ASSERT_TRUE(fills(tmux, 25, 80, ""));

    sandbox.run("kill $(cat pid)");
    EXPECT_TRUE(tmux.shows("=\n\nTerminated\n$\n"));
}

} // namespace
} // namespace test
