/*
 * Tests the commands that run outside programs, from the typed reply to the text, message and
 * windows they leave. The fixture works on a host in memory: its program records the command line,
 * copies the file named after <' into input and writes output to the file named after >'. A test
 * therefore sets output and succeeds before it presses keys, and reads lines and input afterwards.
 * The RealShell tests run vexel with a real shell in a sandbox, and ShellInTmux adds a terminal
 * whose screen can be read.
 */
#include "tests/support/editor.h"
#include "tests/support/tmux.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using vexel::ABORTED;
using vexel::FALSE;
using vexel::TRUE;

// The editor on "notes", with a pretended interpreter.
class Shell : public testing::Test {
protected:
    Shell()
    {
        editor.host.files["notes"] = "b\r\na\r\n";
        editor.host.program = [this](const std::vector<std::string>& arguments) {
            const std::string& line = lines.emplace_back(arguments.back());
            if (line.find("<'") != std::string::npos)
                input = editor.host.files.at(file_after("<'", line));
            if (output && line.find(">'") != std::string::npos)
                editor.host.files[file_after(">'", line)] = *output;
            return succeeds;
        };
        editor.start({"notes"});
    }

    // Runs after every test of the fixture, passed or failed: no directory may be left behind on
    // the host.
    ~Shell() override { EXPECT_THAT(editor.host.directories, IsEmpty()); }

    static std::string file_after(std::string_view sign, const std::string& line)
    {
        // The last sign counts, so one inside the typed reply is passed over: in sort <'a' >'b'
        // the sign >' gives b. The sign must be present, as npos plus its length would wrap round
        // to a position near the start.
        const std::size_t start = line.rfind(sign) + sign.size();
        return line.substr(start, line.find('\'', start) - start);
    }

    bool is_changed() const { return editor.row(23).at(1) == '*'; }

    int window_count() const
    {
        // Every mode line holds the program's name and the texts here do not, so the rows with the
        // name are the windows.
        int count = 0;
        for (int row = 0; row < 24; ++row)
            count += editor.row(row).find("Vexelquill") != std::string::npos;
        return count;
    }

    Editor editor;
    std::vector<std::string> lines;
    std::string input;
    // Null stands for a program that leaves no output file; an empty string makes an empty file,
    // which a filter accepts.
    std::optional<std::string> output = "out\n";
    bool succeeds = true;
};

TEST_F(Shell, NothingRunsAfterAnEmptyOrAbortedReplyOrARefusal)
{
    for (const auto& [keys, prompt] : {std::pair("^X!", "!"), {"^X@", "@"}, {"^X#", "#"}}) {
        editor.press(keys);
        EXPECT_EQ(editor.message(), prompt);
        // Two tries for each key: Return on an empty reply, then ls given up with ^G. Neither may
        // reach the program, as the empty lines show at the end.
        editor.press(std::string(keys) + "^M" + keys + "ls^G");
        EXPECT_EQ(editor.message(), "[Aborted]");
    }
    EXPECT_EQ(editor.run("add-mode view\nfilter-buffer sort"), FALSE);
    EXPECT_EQ(editor.message(), "[Key illegal in VIEW mode]");
    EXPECT_THAT(lines, IsEmpty());
}

TEST(RestrictedShell, RefusesEveryOutsideProgram)
{
    for (const char* keys : {"^XC", "^X!", "^X@", "^X#"}) {
        Editor editor;
        editor.start({"-r", "-v", "notes"}, keys);
        EXPECT_EQ(editor.message(), "[That command is RESTRICTED]") << keys;
        EXPECT_EQ(editor.host.bells, 1) << keys;
    }
}

TEST_F(Shell, ACommandWaitsForOneKeyUnlessAScriptRanIt)
{
    succeeds = false;
    EXPECT_EQ(editor.run("shell-command ls\ni-shell"), TRUE);
    EXPECT_EQ(editor.host.printed, "");

    // <Down> ends the wait as one key and is used up: the cursor stays in the first line, where x
    // then lands.
    editor.press("^X!ls^M<Down>x");
    EXPECT_EQ(editor.host.printed, "\r\n\n[End]");
    EXPECT_EQ(editor.text(), "x|b\na\n");
    EXPECT_EQ(editor.row(0), "xb");
}

TEST_F(Shell, TheLongestReplyIsRunWholeWithItsRedirections)
{
    const std::string reply(255, 'r');
    // A reply holds 255 characters, so cut is dropped and the first line equals reply exactly. The
    // space is the key that ends the wait. The other two lines merely contain reply, because
    // redirections are added to them.
    editor.press("^X!" + reply + "cut^M ^X#" + reply + "^M^X@" + reply + "^M");
    EXPECT_THAT(lines, ElementsAre(reply, HasSubstr(reply), HasSubstr(reply)));
    EXPECT_EQ(input, "b\na\n");
    EXPECT_EQ(editor.value("$cbufname"), "command");
}

TEST_F(Shell, APipeShowsItsOutputInAViewWindowThatTheNextOneReplaces)
{
    succeeds = false;
    editor.press("^X@one^M");
    EXPECT_EQ(editor.text(), "|out\n");
    EXPECT_THAT(editor.row(11), HasSubstr("(VIEW) == command"));
    EXPECT_EQ(editor.row(12), "b");
    EXPECT_EQ(editor.message(), "[Read 1 line]");

    output = "second\n";
    // ^XO and ^X2 make three windows. As one of them shows the old output, all but the current one
    // go before the new split: 3 becomes 1, then 2.
    editor.press("^XO^X2^X@two^M");
    EXPECT_EQ(editor.text(), "|second\n");
    EXPECT_EQ(window_count(), 2);

    // The cursor is now in the output's own window, so its buffer cannot be replaced. The other
    // window is closed all the same, but the program is not run, which leaves two lines.
    EXPECT_EQ(editor.run("pipe-command three"), FALSE);
    EXPECT_EQ(editor.message(), "Buffer is being displayed");
    EXPECT_EQ(window_count(), 1);
    EXPECT_EQ(lines.size(), 2U);
}

TEST_F(Shell, APipeFailsWithoutAnOutputFileOrRoomForAWindow)
{
    editor.press("^F");
    output.reset();
    EXPECT_EQ(editor.run("pipe-command ls"), FALSE);
    EXPECT_EQ(editor.message(), "");
    EXPECT_EQ(window_count(), 1);

    output = "out\n";
    EXPECT_EQ(editor.run("set $pagelen 4\npipe-command ls"), FALSE);
    EXPECT_EQ(editor.message(), "Cannot split a 2 line window");
    EXPECT_EQ(editor.text(), "b|\na\n");
}

TEST_F(Shell, AFilterReplacesTheTextButNotTheFileNameOrItsLineEnds)
{
    for (const auto& [before, after] : {std::pair("b\r\na\r\n", "out\r\n"), {"b\na\n", "out\n"}}) {
        editor.host.files["notes"] = before;
        // ^N leaves the first line, so the cursor at the start of out is the filter's doing. The
        // program gets plain LFs in both rounds, and the save brings back the line ends the file
        // was read with.
        editor.press("^X^Rnotes^M^N^X#sort^M");
        EXPECT_EQ(input, "b\na\n");
        EXPECT_EQ(editor.text(), "|out\n");
        EXPECT_TRUE(is_changed());
        editor.press("^X^S");
        EXPECT_EQ(editor.host.files["notes"], after);
    }
}

// The help keeps its buffer out of the way again once a filtered text of it is saved.
TEST_F(Shell, AFilteredBufferStillHoldsWhoseFileItWas)
{
    editor.host.files["vexel.hlp"] = "advice\n";
    editor.press("M-?^X^Mview^M^X#sort^M");
    EXPECT_EQ(editor.text(), "|out\n");
    editor.press("^X^S");
    EXPECT_EQ(editor.host.files["vexel.hlp"], "out\n");
    editor.press("^Xo");
    EXPECT_EQ(editor.run("next-buffer"), FALSE);
}

TEST_F(Shell, AFiltersOutputIsTakenOnlyWhenItSucceeded)
{
    const struct {
        std::optional<std::string> output;
        bool succeeds;
        const char* text; // null for a failure
    } cases[] = {
        {std::nullopt, true, nullptr},
        {"", false, nullptr},
        {"a part\n", false, nullptr},
        {"", true, "|"},
    };
    for (const auto& example : cases) {
        editor.set_text("b\n|a\n");
        output = example.output;
        succeeds = example.succeeds;
        EXPECT_EQ(editor.run("filter-buffer sort"), example.text ? TRUE : FALSE);
        EXPECT_EQ(editor.text(), example.text ? example.text : "b\n|a\n");
        EXPECT_EQ(editor.message() == "[Execution failed]", !example.text);
        EXPECT_EQ(is_changed(), example.text != nullptr);
        EXPECT_EQ(editor.value("$cfname"), "notes");
    }
}

TEST_F(Shell, AProgramsOutputIsTakenWholeWithItsCtrlZ)
{
    const std::string text = "|alpha\nbravo\nchar\x1Alie\ndelta\n";
    // The leading | is only the cursor sign for comparing, not output. A file read with read-file
    // would end at the Ctrl-Z; here all four lines must arrive.
    output = text.substr(1);
    EXPECT_EQ(editor.run("filter-buffer sort"), TRUE);
    EXPECT_EQ(editor.text(), text);
    EXPECT_EQ(editor.message(), "[Read 4 lines]");
    editor.press("x^X^S");
    EXPECT_EQ(editor.host.files["notes"], "xalpha\r\nbravo\r\nchar\x1Alie\r\ndelta\r\n");

    editor.press("^X@cat^M");
    EXPECT_EQ(editor.text(), text);
    EXPECT_EQ(editor.message(), "[Read 4 lines]");
}

TEST_F(Shell, AFilterAsksBeforeItDiscardsChanges)
{
    editor.press("x");
    EXPECT_EQ(editor.run("filter-buffer sort", "n"), FALSE);
    EXPECT_EQ(editor.message(), "[Execution failed]");

    EXPECT_EQ(editor.run("filter-buffer sort", "^G"), ABORTED);
    EXPECT_EQ(editor.message(), "");
    EXPECT_EQ(editor.text(), "x|b\na\n");
    EXPECT_TRUE(is_changed());

    EXPECT_EQ(editor.run("filter-buffer sort", "y"), TRUE);
    EXPECT_EQ(input, "xb\na\n");
    EXPECT_EQ(editor.text(), "|out\n");
}

TEST_F(Shell, AFilterIsNotRunWithoutItsInputOrOnEncipheredText)
{
    const auto expect_refusal = [&] {
        EXPECT_EQ(editor.run("filter-buffer sort"), FALSE);
        EXPECT_EQ(editor.message(), "[Cannot write filter file]");
        EXPECT_EQ(editor.text(), "|b\na\n");
        EXPECT_EQ(editor.value("$cfname"), "notes");
        EXPECT_FALSE(is_changed());
        EXPECT_THAT(lines, IsEmpty());
    };
    editor.host.failing = {"./.vexel-0/fltinp"};
    expect_refusal();

    editor.host.failing = {};
    editor.run("add-mode crypt\nset-encryption-key sesame");
    expect_refusal();
}

TEST(RealShell, RedirectionsAndTheStatusCoverTheWholeReply)
{
    // The second filter needs redirections that take in all its commands, survive cd / and stay
    // out of the comment. Where a filter prints its first line and then fails, the three old lines
    // stay; false || true ends in success, so there the one line is taken.
    const std::pair<const char*, const char*> cases[] = {
        {"sort | uniq", "a\nb\n"},         {"echo top; cd /; sort -u # comment", "top\na\nb\n"},
        {"sed 's/a$/\x84/'", "b\nä\nb\n"}, {"no-such-program", "b\na\nb\n"},
        {"sort 'unfinished", "b\na\nb\n"}, {"head -1; kill -9 $$", "b\na\nb\n"},
        {"head -1; false", "b\na\nb\n"},   {"head -1; false || true", "b\n"},
        {"tr a '\\032'", "b\n\x1A\nb\n"},
    };
    const Sandbox sandbox;
    const std::string name(100, 'n');
    for (const auto& [filter, result] : cases) {
        sandbox.write(name, "b\na\nb\n");
        // ^X# with the filter, then M-z, which saves a changed buffer and leaves. After a failed
        // filter nothing is changed, so the file keeps its bytes.
        EXPECT_EQ(sandbox.run("vexel " + name, "\x18#" + std::string(filter) + "\r\x1Bz").status,
                  0);
        EXPECT_EQ(sandbox.read(name), result) << filter;
    }
}

TEST(RealShell, TemporaryFilesArePrivateAndSpareTheUsersOwn)
{
    const Sandbox sandbox;
    sandbox.run("echo mine | tee fltinp fltout command");
    // Mode 700 lets only the owner into the directory. The filtered text keeps the CR LF of a new
    // buffer, while the piped text takes the LF of the output it is read from.
    sandbox.write("script", R"(filter-buffer "stat -c %a .vexel-*; ls .vexel-*"
write-file filtered
pipe-command "stat -c %a .vexel-*; ls .vexel-*"
write-file piped
exit-vexel
)");
    EXPECT_EQ(sandbox.run("vexel @script").status, 0);
    EXPECT_EQ(sandbox.read("filtered"), "700\r\nfltinp\r\nfltout\r\n");
    EXPECT_EQ(sandbox.read("piped"), "700\ncommand\n");
    EXPECT_EQ(sandbox.run("cat fltinp fltout command; ls -A | grep vexel").output,
              "mine\nmine\nmine\n");
}

TEST(RealShell, NoTmpValueChangesTheCommand)
{
    const Sandbox sandbox;
    // The cd goes to the directory in TMP, so ls finds the temporary file only if it was made
    // there.
    sandbox.write("script", "pipe-command \"cd ~\"$TMP~\"; ls .vexel-*\"\nwrite-file piped\n");
    // The first name has a quote and a command in it: if a shell took it as code, touch would make
    // x.
    for (const std::string& place : {std::string("It's $(touch x); Ä €"), std::string(200, 'T')}) {
        std::filesystem::create_directory(sandbox.path() / place);
        sandbox.run("rm -f piped; TMP=$PWD/" + shell_quoted(place) + " vexel @script");
        EXPECT_EQ(sandbox.read("piped"), "command\n") << place;
        EXPECT_TRUE(std::filesystem::is_empty(sandbox.path() / place));
        EXPECT_FALSE(sandbox.has("x"));
    }
}

class ShellInTmux : public testing::Test {
protected:
    void SetUp() override
    {
        sandbox.write("notes", "pear\napple\npear\n");
        tmux.enter("vexel notes");
        ASSERT_TRUE(tmux.shows(EDITOR));
    }

    static constexpr std::string_view EDITOR = "File: notes";
    Sandbox sandbox;
    Tmux tmux{sandbox, 80, 24};
};

TEST_F(ShellInTmux, ACommandHasTheTerminalAndItsOutputStaysUntilAKey)
{
    tmux.type("\x18!printf 'Name? '; read name; echo Grüße, $name\r");
    ASSERT_TRUE(tmux.shows("\nName?\n"));
    tmux.enter("Ax\x7Fnn");
    ASSERT_TRUE(tmux.shows("\nName? Ann\nGrüße, Ann\n\n\n[End]\n"));
    tmux.type("xy");
    EXPECT_TRUE(tmux.shows("ypear\napple\npear\n"));
    EXPECT_EQ(tmux.rows().at(0), "ypear");
}

TEST_F(ShellInTmux, TheEditorComesBackFromASubShellEvenAKilledOne)
{
    for (const std::string ending : {"exit", "kill -9 $$"}) {
        tmux.press("C-x c");
        ASSERT_TRUE(tmux.shows("$ vexel notes"));
        // The shell works out 6 * 7, so exit42 can come only from a line that was run, not from
        // its echo as typed.
        tmux.enter("echo " + ending.substr(0, 4) + "$((6 * 7)); " + ending);
        ASSERT_TRUE(tmux.shows(EDITOR));
        tmux.press("C-x C-f");
        ASSERT_TRUE(tmux.shows("Find file:"));
        tmux.press("C-g");
    }
    tmux.press("C-x C-c");
    EXPECT_TRUE(tmux.shows("exit42\n"));
    EXPECT_TRUE(tmux.shows("kill42\n"));
}

TEST_F(ShellInTmux, FiltersAndPipesRepaintTheScreen)
{
    tmux.type("\x18#sort | uniq\r");
    ASSERT_TRUE(tmux.shows("apple\npear\n\n"));

    // The word started goes to the error output, which the redirection leaves on the terminal, so
    // it shows while the filter runs. After ^C the filter's partial output is dropped: apple and
    // pear are still there below.
    tmux.type("\x18#head -1; echo started >&2; sleep 60\r");
    ASSERT_TRUE(tmux.shows("\nstarted\n"));
    tmux.press("C-c");
    ASSERT_TRUE(tmux.shows("[Execution failed]"));

    tmux.type("\x18@echo one; echo two\r");
    ASSERT_TRUE(tmux.shows("(VIEW) == command"));
    EXPECT_TRUE(tmux.shows("one\ntwo\n\n"));
    EXPECT_TRUE(tmux.shows("=\napple\npear\n\n"));
}

} // namespace
} // namespace test
