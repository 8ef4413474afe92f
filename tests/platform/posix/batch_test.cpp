// The real editor without a terminal, and on real files.
#include "tests/support/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace test {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Appended to the keys where a test wants the file saved; without it the end of input would end
// the editor with status 1.
const std::string SAVE_AND_LEAVE = "\x1Bz";

TEST(Batch, AScriptRunsAndDrawsNothing)
{
    const Sandbox sandbox;
    sandbox.write("script", "insert-string &cat $sres &cat $pagelen $curwidth\n"
                            "update-screen\nwrite-file out\nexit-vexel\n");
    // With no keys to read, the script itself has to leave the editor, and neither output stream
    // may receive anything.
    const Sandbox::Result result = sandbox.run("vexel @script </dev/null");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output + result.errors, "");
    EXPECT_EQ(sandbox.read("out"), "CGA2580\r\n");
}

TEST(Batch, InputIsTakenAsThePcsOwnBytes)
{
    const Sandbox sandbox;
    // The UTF-8 "ä" counts as two separate bytes, C3 and A4. The key sequence \0K steps back
    // between them, where the '-' lands, and the next sequence moves past A4 for the '+'. The s
    // suffix keeps the NUL in the string.
    const std::string keys = "\x84ä\0K-\x1B[M+"s + std::string(5000, '\x05'); // more than one read
    EXPECT_EQ(sandbox.run("cat | vexel notes", keys + SAVE_AND_LEAVE).status, 0);
    EXPECT_EQ(sandbox.read("notes"), "\x84\xC3-\xA4+\r\n");
}

TEST(Batch, TheEndOfInputEndsTheEditorWithoutSaving)
{
    const Sandbox sandbox;
    sandbox.write("notes", "old\n");
    // Input stops with nothing typed, after plain text, and inside half-finished commands and key
    // sequences. In each case the old file must be untouched and nothing else left in the
    // directory.
    for (const std::string& keys : {""s, "new"s, "new\x18\x03"s, "new\x18\x17notes"s, "new\x1B"s,
                                    "new\0"s, "new\x18#sort\r"s}) {
        SCOPED_TRACE(testing::PrintToString(keys));
        // timeout turns a hang into status 124, which fails the comparison with 1.
        EXPECT_EQ(sandbox.run("timeout 20 vexel notes", keys).status, 1);
        EXPECT_EQ(sandbox.run("ls -A; cat notes").output, "notes\nold\n");
    }
    EXPECT_EQ(sandbox.run("timeout 20 vexel notes <&-").status, 1);
}

TEST(Batch, TheEndOfInputIsReportedWithWhatAUserWouldHaveSeen)
{
    // The third field is what must follow "vexel: input ended" on the error stream: the last
    // message or the prompt left open. Control characters in it are shown as glyphs, so the ESC
    // from the script cannot act on the user's terminal.
    const struct {
        std::string script;
        std::string keys;
        std::string line;
    } cases[] = {
        {"", "", " before an exit command"},
        {"serch-forward x", "", ": [No such Function]"},
        {"search-forward x", "", ": Not found"},
        {"newline\nexit-vexel", "", ": Modified buffers exist. Leave anyway [y/n]?"},
        {"write-message \"\x84~n\x1B[2J\"", "", ": ä◙←[2J"},
        {"", "\x18\x17not", ": Write file: not"},
        {"", "\x18!true\r", ": [End]"},
    };
    const Sandbox sandbox;
    for (const auto& [script, keys, line] : cases) {
        sandbox.write("script", script);
        const Sandbox::Result result = sandbox.run("vexel @script", keys);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors, "vexel: input ended" + line + '\n');
    }

    // The script's message and the one about the new file are both kept, joined in one line, and
    // "later" from vexel.rc must not appear.
    sandbox.write("script", "search-forward x");
    sandbox.write("vexel.rc", "write-message later");
    EXPECT_EQ(sandbox.run("vexel @script new").errors,
              "vexel: input ended: Not found [New file]\n");
}

TEST(Batch, AMissingScriptIsNamedWhenInputEnds)
{
    const Sandbox sandbox;
    sandbox.write("vexel.rc", "write-message later");
    // The first missing script is the one named, even if more follow, and the message from
    // vexel.rc must not take its place. A bare @ stands for vexel.rc, as the check after its
    // removal shows.
    for (const char* command : {"vexel @fix notes", "vexel @fix @gone", "vexel -r @fix @"}) {
        SCOPED_TRACE(command);
        const Sandbox::Result result = sandbox.run(command);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors, "vexel: start-up file not found: fix\n");
    }
    sandbox.run("rm vexel.rc");
    EXPECT_EQ(sandbox.run("vexel @").errors, "vexel: start-up file not found: vexel.rc\n");
    EXPECT_EQ(sandbox.run("vexel notes").errors, "vexel: input ended: [New file]\n");
}

TEST(Batch, NoFileTakesThePlaceOfAClosedStandardStream)
{
    // The FIFO keeps the file open for as long as it is being looked for. The file may stand on a
    // low descriptor for a moment before it moves, so it is looked at again once it has settled.
    const Sandbox sandbox;
    const Sandbox::Result result = sandbox.run(R"(mkfifo gate
        vexel gate <&- >&- 2>&- &
        exec 3>gate
        until ls -l /proc/$!/fd | grep -q '/gate$'; do sleep 0.01; done
        sleep 0.2
        ls -l /proc/$!/fd | grep -o '[0-9]* -> .*/gate$')");
    // The line starts with the descriptor number, which is all that stoi reads. 0, 1 and 2 were
    // closed, and a file opened there would receive what is meant for the standard streams.
    EXPECT_GT(std::stoi(result.output), 2);
}

TEST(Batch, SavingKeepsPermissionsAndWritesThroughLinks)
{
    const Sandbox sandbox;
    sandbox.write("real", "old\n");
    // The hard link tells whether the same file was rewritten: a save that replaced it by a new
    // one would leave "old" under this name.
    ASSERT_EQ(sandbox.run("chmod 750 real && ln real hard && ln -s real soft").status, 0);

    sandbox.run("vexel soft", "\x0Bn" + SAVE_AND_LEAVE);
    EXPECT_TRUE(fs::is_symlink(sandbox.path() / "soft"));
    EXPECT_EQ(sandbox.read("hard"), "n\n");
    EXPECT_EQ(fs::status(sandbox.path() / "real").permissions(), fs::perms{0750});

    // A new file gets the usual 0666 less the umask: 027 takes away group write and all rights of
    // others, leaving 0640.
    sandbox.run("umask 027; vexel fresh", "x" + SAVE_AND_LEAVE);
    EXPECT_EQ(fs::status(sandbox.path() / "fresh").permissions(), fs::perms{0640});
}

TEST(Batch, AnyFileNamedOnTheCommandLineOpens)
{
    const Sandbox sandbox;
    // Covers names outside the code page, bytes that are not UTF-8, characters that are special to
    // the shell, the host or a format string, and a long name below a directory. The added x
    // proves that the old content was loaded before saving.
    for (const std::string& name : {"größe"s, "日本 €"s, "caf\xE9"s, "back\\slash"s, "a:b;c"s,
                                    "end:"s, "%s%n\x1B[2J\n"s, "ü€/" + std::string(200, 'n')}) {
        sandbox.write(name, "old\n");
        sandbox.run("vexel " + shell_quoted(name), "x" + SAVE_AND_LEAVE);
        EXPECT_EQ(sandbox.read(name), "xold\n") << testing::PrintToString(name);
    }
}

TEST(Batch, ANameThatHoldsANulIsNotTakenForAShorterOne)
{
    const Sandbox sandbox;
    sandbox.write("notes", "old\n");
    // The name typed for the write command goes on after "notes" with NULs and an x. Cut at the
    // first NUL it would overwrite the existing file.
    sandbox.run("vexel", "new\x18\x17notes\x11\0\0x\r"s);
    EXPECT_EQ(sandbox.read("notes"), "old\n");
}

TEST(Batch, FilesOfOneNameOpenAboutAsFastAsFilesOfDistinctNames)
{
    const Sandbox sandbox;
    sandbox.write("leave", "exit-vexel\n");
    // Opens 1500 files from as many directories, d1/Makefile and so on, or with the number added
    // to the name as well. The script leaves at once, so the time is mostly that of opening.
    const auto seconds_to_open = [&](const std::string& name, bool numbered) {
        std::string command = "vexel";
        for (int i = 1; i <= 1500; ++i) // as `vexel */Makefile` gives them
            command += " d" + std::to_string(i) + '/' + name + (numbered ? std::to_string(i) : "");
        command += " @leave </dev/null";

        // Starts far above any real run, and the fastest of three rounds counts, which keeps a
        // passing load on the machine out of the result.
        std::chrono::duration<double> best(1e9);
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(sandbox.run(command).status, 0);
            best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() -
                                                                     start);
        }
        return best.count();
    };
    // Comparing two timings from the same machine avoids a fixed limit in seconds. Work that grew
    // with the square of the number of equal names would exceed the factor of 3.
    EXPECT_LT(seconds_to_open("Makefile", false), 3 * seconds_to_open("Makefile", true));
}

} // namespace
} // namespace test
