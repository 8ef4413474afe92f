/*
 * Checks how buffers are saved: the bytes, message, name and change mark after success and
 * failure, and what restricted mode lets through. The host keeps files in memory, and its locked,
 * failing and unclosable members name files that cannot be opened, written or closed; one test
 * meets such failures on real files in a terminal. The restricted tests tell files the user asked
 * for from command files and the help, which can be shown but not saved.
 */
#include "tests/support/editor.h"
#include "tests/support/tmux.h"

namespace test {
namespace {

using namespace vexel;

TEST(Writing, WriteFileCountsTheLinesAndTakesTheName)
{
    for (const auto& [text, bytes, message] : {
             std::tuple{"|", "", "[Wrote 0 lines]"},
             std::tuple{"|a\n", "a\r\n", "[Wrote 1 line]"},
             std::tuple{"|a\n\nbc\n", "a\r\n\r\nbc\r\n", "[Wrote 3 lines]"},
         }) {
        Editor editor(text);
        editor.host.files["Out"] = "what was there before";
        // ^O and ^D change the buffer and put it back, so the change mark is set while the text
        // stays as given. The = in the second column then shows that writing took the mark off,
        // even in VIEW mode.
        editor.press("^O^D^XMview^M^X^WOut^M");
        EXPECT_EQ(editor.host.files["Out"], bytes);
        EXPECT_EQ(editor.message(), message);
        EXPECT_TRUE(editor.row(23).starts_with("== Vexelquill 3.9 (VIEW) == main == File: Out ="));
    }
}

TEST(Writing, SaveFileWritesOnlyAChangedBufferThatHasAName)
{
    Editor editor("|a\n");
    // Saving an unchanged buffer succeeds without a write; that no file appears is checked further
    // down.
    EXPECT_EQ(editor.run("change-file-name out\nsave-file"), TRUE);
    editor.press("x^XMview^M^X^S");
    EXPECT_EQ(editor.message(), "[Key illegal in VIEW mode]");
    editor.press("^XN^M^X^S");
    EXPECT_EQ(editor.message(), "No file name") << "and VIEW mode went with the name";
    EXPECT_TRUE(editor.host.files.empty());

    // The ^G leaves the name out in force. Both windows show the same buffer, and neither mode
    // line may keep its *: the current one has = there, the other a blank.
    editor.press("^XNout^M^XNother^G^X2^X^S");
    EXPECT_EQ(editor.host.files["out"], "xa\r\n");
    EXPECT_EQ(editor.row(11)[1], '=');
    EXPECT_EQ(editor.row(23)[1], ' ');
}

TEST(Writing, AFailureIsReportedAndTheBufferStaysChangedUnderItsOldName)
{
    for (const auto& [trouble, lines, message] : {
             std::tuple{&MemoryHost::locked, 1, "Cannot open file for writing"},
             std::tuple{&MemoryHost::failing, 1, "Write I/O error"},
             std::tuple{&MemoryHost::failing, 20000, "Write I/O error"},
             std::tuple{&MemoryHost::unclosable, 1, "Write I/O error"},
         }) {
        Editor editor(numbered_lines(lines));
        editor.host.*trouble = {"old", "new"};
        editor.press("x^XNold^M");
        for (const char* command : {"save-file", "write-file new"}) {
            // The line is cleared so that the message from save-file cannot pass for that of
            // write-file. After the second failure the name must still be old, not new.
            EXPECT_EQ(editor.run(std::string("clear-message-line\n") + command), FALSE);
            EXPECT_EQ(editor.message(), message);
            EXPECT_TRUE(editor.row(23).starts_with("=* Vexelquill 3.9 () == main == File: old ="));
        }
    }
}

TEST(Writing, OnceAFileIsEmptiedAFailureMarksEvenAnUnchangedBuffer)
{
    // A locked file fails on opening and is still whole, so the buffer stays unmarked. In the
    // other two cases the old contents are already gone, and only the * makes M-z write them
    // again.
    for (const auto& [trouble, flag] : {std::pair{&MemoryHost::locked, '='},
                                        {&MemoryHost::failing, '*'},
                                        {&MemoryHost::unclosable, '*'}}) {
        Editor editor;
        editor.host.files["own"] = "precious\n";
        editor.start({"own"});
        editor.host.*trouble = {"own"};
        editor.press("^X^Wown^M");
        EXPECT_EQ(editor.row(23)[1], flag);

        editor.host.*trouble = {};
        editor.press("M-z");
        EXPECT_EQ(editor.host.files["own"], "precious\n");
    }
}

TEST(Writing, RealFilesThatFailGiveTheirMessageAndLeaveTheText)
{
    const Sandbox sandbox;
    sandbox.write("text", "precious\n");
    sandbox.write("folder/file", "");
    const Tmux terminal(sandbox);
    terminal.enter("vexel text");
    ASSERT_TRUE(terminal.shows("[Read 1 line]"));

    // No message is the same as the one before it, so none can be left over.
    for (const auto& [keys, name, message] : {
             std::tuple{"C-x C-w", "folder", "Cannot open file for writing"},
             std::tuple{"C-x C-w", "/dev/full", "Write I/O error"},
             std::tuple{"C-x C-w", "missing/file", "Cannot open file for writing"},
             std::tuple{"C-x C-i", "folder", "File read error"},
             std::tuple{"C-x C-i", "missing", "[No such file]"},
         }) {
        terminal.press(keys);
        terminal.enter(name);
        ASSERT_TRUE(terminal.shows(message)) << name;
    }
    // After all those failures the buffer must still have its first name, so that ^X^S goes to
    // text.
    terminal.press("x C-x C-s");
    ASSERT_TRUE(terminal.shows("[Wrote 1 line]"));
    EXPECT_EQ(sandbox.read("text"), "xprecious\n");
}

TEST(Writing, RestrictedModeAllowsOnlySavingTheFilesThatWereNamed)
{
    Editor editor;
    editor.host.files = {{"mine", "a\n"}, {"other", "nop\n"}};
    editor.start({"-r", "mine"});
    for (const std::string command :
         {"read-file", "insert-file", "find-file", "view-file", "write-file", "change-file-name",
          "set $cfname", "execute-file"}) {
        editor.host.bells = 0;
        EXPECT_EQ(editor.run("clear-message-line\n" + command + " other"), FALSE) << command;
        EXPECT_EQ(editor.message(), "[That command is RESTRICTED]") << command;
        EXPECT_EQ(editor.host.bells, 1) << command;
    }
    editor.press("x^X^S");
    EXPECT_EQ(editor.host.files["mine"], "xa\n");
    EXPECT_EQ(editor.host.files["other"], "nop\n");
}

// Each way of saving that restricted mode lets a buffer's own file be written.
constexpr const char* SAVES[] = {"x^X^S", "^XA$acount^M1^M^XMasave^Mx", "xM-z"};

TEST(Writing, RestrictedModeNeverSavesACommandFileOrTheHelp)
{
    const std::map<std::string, std::string> files{
        {"vexel.rc", "fails\n"}, {"script", "execute-file vexel.rc\n"}, {"vexel.hlp", "advice\n"}};
    for (const std::string show : {"^XBvexel.rc^M", "^XBscript^M", "M-?"}) {
        // The second entry sets $acount to 1 and turns ASAVE mode on, so typing x sets off the
        // save by itself; in the third, M-z saves on the way out.
        for (const char* save : SAVES) {
            SCOPED_TRACE(show + save);
            Editor editor;
            editor.host.files = files;
            // VIEW mode is taken off so that x can change the text and the refusal comes from the
            // save.
            editor.start({"@script", "-r"}, show + "^X^Mview^M" + save);
            EXPECT_EQ(editor.host.files, files);
            EXPECT_EQ(editor.message(), "[That command is RESTRICTED]");
        }
    }

    Editor editor;
    editor.host.files = files;
    editor.start({"-r"});
    // M-FNR runs the macro when a file is read, so it changes the help and tries to save it while
    // the help is being opened.
    editor.run("1 store-macro\nnewline\nsave-file\n!endm\nbind-to-key execute-macro-1 M-FNR\nhelp");
    EXPECT_EQ(editor.host.files, files) << "nor from the read hook";
}

// The buffer list is the editor's own, but stands for no file of the editor's.
TEST(Writing, RestrictedModeFindsNoFileNameForATypedList)
{
    for (const char* save : SAVES) {
        SCOPED_TRACE(save);
        Editor editor;
        editor.start({"-r"}, std::string("^X^B^Xo") + save);
        EXPECT_EQ(editor.message(), "No file name");
        EXPECT_EQ(editor.host.bells, 0);
    }
}

TEST(Writing, ACommandFileStaysRestrictedWhenItsReadHookRunsANamesake)
{
    Editor editor;
    editor.host.files = {{"vexel.rc", "fails\n"},
                         {"dir/vexel.rc", ""},
                         {"hook", "1 store-macro\n!if &seq $cfname vexel.rc\n"
                                  "execute-file dir/vexel.rc\n!endif\n!endm\n"
                                  "bind-to-key execute-macro-1 M-FNR\n"}};
    // The hook executes dir/vexel.rc while vexel.rc itself is being read. Both have the same last
    // name, and the inner one must not lift the restriction from the outer.
    editor.start({"-r", "@hook", "@"}, "^XBvexel.rc^M^X^Mview^Mx^X^S");
    EXPECT_EQ(editor.message(), "[That command is RESTRICTED]");
}

TEST(Writing, RestrictedModeSavesThoseFilesWhenTheyWereAskedFor)
{
    Editor editor;
    editor.host.files = {
        {"vexel.rc", "fails\n"}, {"open", "find-file dir/open\n"}, {"dir/open", "a\n"}};
    // vexel.rc can be saved because it is also named as a file to edit. The buffer open holds
    // dir/open, which the script found, and not the script itself.
    editor.start({"vexel.rc", "@open", "-r", "@"}, "x^X^S^XBopen^M^X^Mview^Mx^X^S");
    EXPECT_EQ(editor.host.files["vexel.rc"], "xfails\n");
    EXPECT_EQ(editor.host.files["dir/open"], "xa\n");
}

} // namespace
} // namespace test
