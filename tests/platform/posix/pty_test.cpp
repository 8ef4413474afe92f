/*
 * Runs the real editor on a pseudo-terminal and checks what it sends there, how it takes keys and
 * signals, and what it leaves behind when it ends. A test writes its files into the sandbox,
 * starts a Pty and waits for a text that shows how far the editor has come, often the mode line,
 * before it sends anything. Since receives() uses up what it finds, the order of the waits is part
 * of what is checked. A negative exit status stands for the signal that ended the editor.
 */
#include "tests/platform/posix/pty.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::AnyOf;
using testing::HasSubstr;

constexpr std::string_view MODE_LINE = "Vexelquill";
// Leaves the alternate screen, so the user's earlier screen comes back.
constexpr std::string_view USERS_SCREEN = "\x1B[?1049l";

using Sender = void (*)(pid_t, int);
// The three calls mark a signal's origin differently for the handler that receives it, so a test
// can show that the editor treats them alike.
constexpr Sender BY_KILL = [](pid_t editor, int signal) { kill(editor, signal); };
constexpr Sender BY_QUEUE = [](pid_t editor, int signal) { sigqueue(editor, signal, {}); };
// The main thread's number equals the process's, so the editor's number serves for both.
constexpr Sender BY_THREAD = [](pid_t editor, int signal) {
    syscall(SYS_tgkill, editor, editor, signal);
};

std::string cursor_to(int row, int column)
{
    return "\x1B[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

class OnAPty : public testing::Test {
protected:
    Sandbox sandbox;
};

TEST_F(OnAPty, AnUnknownSizeIsTakenFor80By25)
{
    Pty pty(sandbox, "new");
    // The message stands in row 25, and the move to row 24 must come after it, as receives() drops
    // what it has found.
    ASSERT_TRUE(pty.receives(cursor_to(25, 1) + "\x1B[0;37;40m[New"));
    EXPECT_TRUE(pty.receives(cursor_to(24, 1)));
}

TEST_F(OnAPty, ATypedCharacterCostsAFewBytes)
{
    for (const char* colours : {"", "add-mode Yellow\nadd-mode blue\n"}) {
        sandbox.write("vexel.rc", std::string(colours) + "insert-string short\n");
        Pty pty(sandbox);
        // Behind "short" the cursor is in column 6. Waiting for that keeps the first drawing out
        // of the passages measured below.
        ASSERT_TRUE(pty.receives(cursor_to(1, 6)));
        for (const char* key : {"x", "y", "z"}) {
            pty.send(key);
            ASSERT_TRUE(pty.receives(key));
            EXPECT_LE(pty.passage().size(), 16U) << testing::PrintToString(pty.passage());
        }
    }
}

TEST_F(OnAPty, AForeignCharacterBeepsAndInsertsNothing)
{
    Pty pty(sandbox, "notes");
    ASSERT_TRUE(pty.receives(MODE_LINE));
    // The ä is saved as the single byte 0x84 of the code page, while the € leaves nothing but the
    // beep.
    pty.send("a€ä\x1Bz");
    EXPECT_TRUE(pty.receives("\a"));
    EXPECT_EQ(pty.exit_status(), 0);
    EXPECT_EQ(sandbox.read("notes"), "a\x84\r\n");
}

TEST_F(OnAPty, AltIsAskedToSendEscapeOnlyWhileTheEditorHasTheTerminal)
{
    Pty pty(sandbox);
    // The first keys lend the terminal to a command and take it back with a blank, so the request
    // must be made anew. The second leave the editor.
    for (const char* keys : {"\x18!true\r ", "\x18\x03"}) {
        ASSERT_TRUE(pty.receives("\x1B[?1036s\x1B[?1036h"));
        pty.send(keys);
        ASSERT_TRUE(pty.receives(USERS_SCREEN));
        // The passage ends with the switch of screens, so the old setting must be restored before
        // it.
        EXPECT_THAT(pty.passage(), HasSubstr("\x1B[?1036r"));
    }
}

TEST_F(OnAPty, TheLinuxConsolesSequencesCountOnlyThere)
{
    sandbox.write("vexel.rc", "4 store-macro\ninsert-string macro\n!endm\n");
    for (const auto& [term, text] : {std::pair{"linux", "macro.\r\n"}, {"xterm", ".\r\n"}}) {
        // The terminal's name also serves as the file's, so each round has its own file to read.
        Pty pty(sandbox, term, term);
        ASSERT_TRUE(pty.receives(MODE_LINE));
        pty.send("\x1B[29~.\x1Bz");
        EXPECT_EQ(pty.exit_status(), 0);
        EXPECT_EQ(sandbox.read(term), text);
    }
}

TEST_F(OnAPty, AKeyMayComeInTwoReads)
{
    ASSERT_EQ(mkfifo((sandbox.path() / "gate").c_str(), 0600), 0);
    Pty pty(sandbox, "notes");
    ASSERT_TRUE(pty.receives(MODE_LINE));
    // Opening the FIFO blocks the editor until the test opens it for writing, and reading it lasts
    // until the test closes it. What is typed meanwhile waits in the terminal.
    pty.send("\x18\x09gate\rab\x1B[");
    {
        // While this is open, the editor has read the first half and cannot go on.
        const std::ofstream gate(sandbox.path() / "gate");
        // The D completes the left arrow, so the hyphen lands between a and b.
        pty.send("D-\x1Bz");
    }
    EXPECT_EQ(pty.exit_status(), 0);
    EXPECT_EQ(sandbox.read("notes"), "a-b\r\n");
}

TEST_F(OnAPty, AKeyMayComeInTwoReadsAMomentApart)
{
    for (const std::string half : {"\x1B", "\x1B["}) {
        std::filesystem::remove(sandbox.path() / "notes");
        Pty pty(sandbox, "notes");
        ASSERT_TRUE(pty.receives(MODE_LINE));
        pty.send("ab" + half);
        std::this_thread::sleep_for(20ms);
        // After an escape alone the rest is "[D"; after "\x1B[" it is "D".
        pty.send(std::string("[D").substr(half.size() - 1) + "-\x1Bz");
        EXPECT_EQ(pty.exit_status(), 0);
        EXPECT_EQ(sandbox.read("notes"), "a-b\r\n") << testing::PrintToString(half);
    }
}

TEST_F(OnAPty, ARunningMacroIsSeenAndSeesALoneEscape)
{
    // The loop ends once $pending sees a key, so the lone escape must count as one although no
    // further byte follows it. Both texts must be drawn while the macro still runs.
    sandbox.write("vexel.rc", "insert-string drawn\nupdate-screen\nwrite-message waiting\n"
                              "!while &not $pending\n!endwhile\n1 exit-vexel\n");
    Pty pty(sandbox);
    ASSERT_TRUE(pty.receives("drawn"));
    ASSERT_TRUE(pty.receives("waiting"));
    pty.send("\x1B");
    EXPECT_EQ(pty.exit_status(), 0);
}

TEST_F(OnAPty, TheCursorVisiblyRestsOnAMatchingFence)
{
    sandbox.write("vexel.rc", "add-mode cmode\ninsert-string \"(a\"\n");
    Pty pty(sandbox);
    ASSERT_TRUE(pty.receives(cursor_to(1, 3)));

    // Taken before the key is sent, so the time measured cannot come out shorter than the pause
    // itself.
    const auto start = std::chrono::steady_clock::now();
    pty.send(")");
    ASSERT_TRUE(pty.receives(cursor_to(1, 1)));
    ASSERT_TRUE(pty.receives(cursor_to(1, 4)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

TEST_F(OnAPty, TheFencePauseHoldsUpNeitherKeysNorMacros)
{
    sandbox.write("vexel.rc", "add-mode cmode\nset $tpause 30000\ninsert-string \"(a\"\n");
    Pty pty(sandbox);
    ASSERT_TRUE(pty.receives(cursor_to(1, 3)));

    pty.send(")");
    ASSERT_TRUE(pty.receives(cursor_to(1, 1)));
    // The literal is cut before the e, because "\x18e" would be read as one longer hexadecimal
    // number.
    pty.send("\x18((b)\x18)\x15\x18"
             "e"); // records "(b)" and plays it four times
    EXPECT_TRUE(pty.receives("(b)(b)(b)(b)"));
}

TEST_F(OnAPty, AnIdleEditorUsesNoProcessorTime)
{
    Pty pty(sandbox);
    ASSERT_TRUE(pty.receives(MODE_LINE));
    // A lone escape may be the start of a longer key. Waiting for the rest must not become a busy
    // loop.
    pty.send("\x1B");

    clockid_t clock{};
    ASSERT_EQ(clock_getcpuclockid(pty.process(), &clock), 0);
    const auto time_used = [&] {
        timespec time{};
        EXPECT_EQ(clock_gettime(clock, &time), 0);
        return std::pair(time.tv_sec, time.tv_nsec);
    };
    // The first stretches may still hold some drawing, so it is enough that one half second passes
    // without any processor time.
    EXPECT_TRUE(pty.eventually([&] {
        const auto before = time_used();
        std::this_thread::sleep_for(500ms);
        return time_used() == before;
    }));
}

TEST_F(OnAPty, TheTerminalIsPutBackHoweverTheEditorEnds)
{
    for (const int signal :
         {0, SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGPWR, SIGSEGV, SIGABRT, SIGSYS}) {
        SCOPED_TRACE(signal);
        Pty pty(sandbox);
        ASSERT_TRUE(pty.receives(MODE_LINE));
        // Unless the modes have changed by now, finding the original ones at the end would prove
        // nothing.
        EXPECT_FALSE(pty.has_original_modes());

        if (signal == 0)
            pty.send("\x18\x03");
        else
            kill(pty.process(), signal);
        EXPECT_EQ(pty.exit_status(), -signal);
        // exit_status() has collected the last output while it waited, so it can still be searched
        // after the editor's end.
        EXPECT_TRUE(pty.receives(USERS_SCREEN));
        // The colours are reset and automatic wrapping is turned on again before the user's screen
        // returns.
        EXPECT_THAT(pty.passage(), HasSubstr("\x1B[m\x1B[?7h"));
        EXPECT_TRUE(pty.has_original_modes());
    }
}

// The editor's raw keyboard sends no signals, so one from the terminal was typed for a program that
// it ran. One that another program sends ends the editor, however it is sent.
TEST_F(OnAPty, AnInterruptIsTakenForAKeyOnlyFromTheTerminal)
{
    for (const int signal : {SIGINT, SIGQUIT}) {
        for (const auto& [name, sender] :
             {std::pair{"kill", BY_KILL}, {"sigqueue", BY_QUEUE}, {"tgkill", BY_THREAD}}) {
            SCOPED_TRACE(testing::Message() << signal << " by " << name);
            Pty pty(sandbox);
            ASSERT_TRUE(pty.receives(MODE_LINE));
            pty.signal_foreground(signal);
            // The x must still be drawn, which shows that the editor outlived the terminal's
            // signal.
            pty.send("x");
            ASSERT_TRUE(pty.receives("x"));
            sender(pty.process(), signal);
            EXPECT_EQ(pty.exit_status(), -signal);
        }
    }
}

TEST_F(OnAPty, TheEndOfInputIsReportedOnTheUsersOwnScreen)
{
    Pty pty(sandbox, "new </dev/null");
    EXPECT_EQ(pty.exit_status(), 1);
    // Sought as one text, so the message must follow the switch of screens directly and does not
    // vanish with the editor's own.
    EXPECT_TRUE(pty.receives(std::string(USERS_SCREEN) + "vexel: input ended: [New file]\r\n"));
}

// A crash signal that another program sends is a termination too, however it is sent.
TEST_F(OnAPty, TerminationWaitsUntilASaveIsComplete)
{
    std::vector<std::pair<int, Sender>> cases;
    for (const int signal : {SIGHUP, SIGTERM, SIGINT, SIGUSR1, SIGPROF, SIGRTMAX})
        cases.emplace_back(signal, BY_KILL);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP}) {
        for (const Sender sender : {BY_KILL, BY_QUEUE, BY_THREAD})
            cases.emplace_back(signal, sender);
    }

    for (const auto& [signal, send_signal] : cases) {
        SCOPED_TRACE(signal);
        sandbox.write("notes", "precious\n");
        Pty pty(sandbox, "notes");
        ASSERT_TRUE(pty.receives(MODE_LINE));
        // The change is needed for the save to have something to write, and the star shows that
        // the editor has taken it.
        pty.send("#");
        ASSERT_TRUE(pty.receives("*"));

        // Output is held before the save is typed, so the editor blocks at its message with the
        // file emptied but not yet written. An editor that ended at once would leave it empty.
        pty.hold_output(true); // at "[Writing...]"
        pty.send("\x18\x13");
        ASSERT_TRUE(pty.eventually([&] { return sandbox.read("notes").empty(); }));
        send_signal(pty.process(), signal);
        // The second signal must not cut short the save that the first one waits for.
        send_signal(pty.process(), signal);
        pty.hold_output(false);
        EXPECT_EQ(pty.exit_status(), -signal);
        EXPECT_EQ(sandbox.read("notes"), "#precious\n");
    }
}

TEST_F(OnAPty, TerminationDoesNotWaitForAFifo)
{
    // A FIFO without a reader blocks whoever opens it for writing, so an editor that finished the
    // save first would never end.
    ASSERT_EQ(mkfifo((sandbox.path() / "fifo").c_str(), 0600), 0);
    sandbox.write("vexel.rc", "write-message waiting\nwrite-file fifo\n");
    Pty pty(sandbox);
    ASSERT_TRUE(pty.receives("waiting"));
    // Nothing on the terminal tells when the editor has reached the FIFO, hence the plain pause.
    std::this_thread::sleep_for(100ms);
    kill(pty.process(), SIGTERM);
    EXPECT_EQ(pty.exit_status(), -SIGTERM);
}

TEST_F(OnAPty, TerminationDuringAFilterLeavesNoTemporaryFiles)
{
    sandbox.write("notes", "text\n");
    // The signals find the first filter still running. The second ends by itself, so they come
    // while the editor asks its question.
    for (const char* filter : {"echo waiting >&2; sleep 60", "sort"}) {
        SCOPED_TRACE(filter);
        Pty pty(sandbox, "notes");
        ASSERT_TRUE(pty.receives(MODE_LINE));
        pty.send("x\x18#" + std::string(filter) + "\r");
        ASSERT_TRUE(pty.receives(USERS_SCREEN));
        ASSERT_TRUE(pty.receives(filter == std::string("sort") ? "[y/n]" : "waiting"));

        // While it is stopped, SIGHUP and SIGTERM both stay pending, and SIGCONT lets them in
        // together. Either may be the one that ends it.
        for (const int signal : {SIGSTOP, SIGHUP, SIGTERM, SIGCONT}) // so that two come at once
            kill(pty.process(), signal);
        EXPECT_THAT(pty.exit_status(), AnyOf(-SIGHUP, -SIGTERM));
        EXPECT_TRUE(pty.has_original_modes());
        EXPECT_EQ(sandbox.run("ls -A").output, "notes\n");
    }
}

TEST_F(OnAPty, EverySignalThatWouldEndTheEditorLeavesNoTraceOfIt)
{
    sandbox.write("notes", "text\n");
    // The default action of each of these ends a process, so an editor that did not handle one
    // would leave its files and modes behind.
    for (const int signal : {SIGTRAP, SIGSYS, SIGPWR, SIGPROF, SIGVTALRM, SIGIO, SIGSTKFLT,
                             SIGRTMIN, SIGRTMIN + 1, SIGRTMAX}) {
        SCOPED_TRACE(signal);
        Pty pty(sandbox, "notes");
        ASSERT_TRUE(pty.receives(MODE_LINE));
        pty.send("x\x18#echo waiting >&2; sleep 60\r");
        ASSERT_TRUE(pty.receives(USERS_SCREEN)); // past the echo of the command's own words
        ASSERT_TRUE(pty.receives("waiting"));

        kill(pty.process(), signal);
        EXPECT_EQ(pty.exit_status(), -signal);
        EXPECT_TRUE(pty.has_original_modes());
        EXPECT_EQ(sandbox.run("ls -A").output, "notes\n");
    }
}

// An interactive shell ignores SIGTERM, and a program's own children stay when it is killed.
TEST_F(OnAPty, WhatTheEditorStartedEndsWithIt)
{
    // $$ is the shell and $! its background child, and both must be gone in the end. The final
    // wait keeps the shell itself running.
    const std::string note_pids = "sleep 60 & echo $$ $! >pids; wait\r";
    // Only the interactive shell has to be told to note its number, once it runs. For the others
    // nothing more is typed.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"\x18"
         "c",
         "echo $$ >pids\r", SIGTERM},
        {"\x18#" + note_pids, "", SIGTERM},
        {"\x18@" + note_pids, "", SIGHUP},
        {"\x18!" + note_pids, "", SIGINT},
    };
    sandbox.write("notes", "text\n");
    for (const auto& [keys, typed_to_the_program, signal] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        // Numbers left from the round before would end the wait below too early.
        std::filesystem::remove(sandbox.path() / "pids");
        Pty pty(sandbox, "notes");
        ASSERT_TRUE(pty.receives(MODE_LINE));
        pty.send(keys);
        ASSERT_TRUE(pty.receives(USERS_SCREEN));
        pty.send(typed_to_the_program);
        ASSERT_TRUE(pty.eventually([&] { return sandbox.read("pids").ends_with('\n'); }));

        kill(pty.process(), signal);
        EXPECT_EQ(pty.exit_status(), -signal);
        EXPECT_TRUE(pty.has_original_modes());
        EXPECT_TRUE(end_within(sandbox.read("pids"), 3s));
    }
}

TEST_F(OnAPty, HammeringOnControlCEndsOnlyTheChild)
{
    Pty pty(sandbox);
    ASSERT_TRUE(pty.receives(MODE_LINE));
    for (int round = 0; round < 20; ++round) {
        // A new name in each round, so that the file shows this round's command to be running.
        const std::string name = "started" + std::to_string(round);
        pty.send("\x18!touch " + name + "; sleep 60\r");
        ASSERT_TRUE(pty.eventually([&] { return sandbox.has(name); }));
        ASSERT_TRUE(pty.eventually([&] {
            // While the child has the terminal, its modes are the original ones and ^C becomes a
            // signal. The editor's own modes end the loop. The count has a limit so that
            // eventually() can take the echoed output between the bursts.
            for (int i = 0; i < 500 && pty.has_original_modes(); ++i)
                pty.send("\x03");
            return !pty.has_original_modes();
        }));
        pty.send(" ");
    }
    pty.send("\x15\x18\x03");
    EXPECT_EQ(pty.exit_status(), 0);
}

TEST_F(OnAPty, TheCipherKeyIsWipedFromTheArguments)
{
    Pty pty(sandbox, "-ksesame one -Ksesame two");
    ASSERT_TRUE(pty.receives(MODE_LINE));
    const std::string arguments =
        sandbox.read("/proc/" + std::to_string(pty.process()) + "/cmdline");
    // Each key has six letters, so six zero bytes and the argument's own end make seven. The
    // suffix s keeps the zeros in the text, which would otherwise stop at the first.
    EXPECT_THAT(arguments, HasSubstr("\0-k\0\0\0\0\0\0\0one\0-K\0\0\0\0\0\0\0two\0"s));
}

} // namespace
} // namespace test
