/*
 * Checks reading files into buffers with read-file, find-file, view-file, insert-file and
 * execute-file, and when they are named on the command line. A recurring rule is that a buffer
 * which holds less than its file goes into VIEW mode, so that a save cannot replace the file with
 * the part. Many tests install a macro that runs on each read, before the text arrives, and may
 * edit, switch or delete buffers. The fixture gives one editor with three files; tests of the
 * start build their own. The last tests cover how buffer names are made from paths.
 */
#include "editor/files/buffer_names.h"
#include "platform/heap.h"
#include "tests/support/editor.h"
#include "tests/support/process.h"

#include <gmock/gmock.h>

#include <set>

namespace test {
namespace {

using namespace vexel;

class Reading : public testing::Test {
protected:
    // The texts differ so that a test can tell which file was read: notes has two lines, dir/notes
    // has one and shares its last name, and empty has none.
    Reading()
    {
        editor.host.files = {{"notes", "one\ntwo\n"}, {"dir/notes", "other\n"}, {"empty", ""}};
    }

    // The active buffer as the mode line of a single window has it: "* (VIEW) name file".
    std::string state()
    {
        // Row 23 is the mode line while there is one window, so a test that has split the screen
        // must close the other window first. The star in its second place marks a changed buffer.
        // Without a file name the result ends in a blank, as in "() main ".
        const std::string line = editor.row(23);
        const std::size_t modes = line.find('(');
        return (line[1] == '*' ? "* " : "") + line.substr(modes, line.find(')') + 1 - modes) + ' ' +
               editor.value("$cbufname") + ' ' + editor.value("$cfname");
    }

    void hook(const std::string& lines)
    {
        // Stores the lines as macro 1 and binds it to M-FNR, the key that stands for reading a
        // file. A failed ASSERT returns from this function alone, and the test that called it goes
        // on.
        ASSERT_EQ(
            editor.run("1 store-macro\n" + lines + "\n!endm\nbind-to-key execute-macro-1 M-FNR"),
            TRUE);
    }

    Editor editor{"first\nsec|ond\n"};
};

TEST_F(Reading, ReadFileReplacesTheTextInEveryWindowAndDropsTheMark)
{
    // After the split the same buffer is shown from row 0 and from row 12, and both must show the
    // new text. Closing one window and trying ^X^X checks that the old mark is gone.
    editor.press("M-.^X2^X^Rnotes^M");
    EXPECT_EQ(editor.row(0), "one");
    EXPECT_EQ(editor.row(12), "one");
    editor.press("^X0^X^X");
    EXPECT_EQ(editor.text(), "|one\ntwo\n");
    EXPECT_EQ(editor.message(), "No mark in this window");
    EXPECT_EQ(state(), "() main notes");
}

TEST_F(Reading, ReadFileAsksBeforeDiscardingChanges)
{
    editor.press("x^X^Rnotes^M");
    EXPECT_EQ(editor.message(), "Discard changes [y/n]?");
    // Both n and ^G leave text, file name and change mark as they were, but the results differ:
    // FALSE for a refusal and ABORTED for an abort.
    EXPECT_EQ(editor.run("read-file notes", "n"), FALSE);
    EXPECT_EQ(editor.run("read-file notes", "^G"), ABORTED);
    EXPECT_EQ(editor.text(), "first\nsecx|ond\n");
    EXPECT_EQ(state(), "* () main ");
    EXPECT_EQ(editor.run("read-file notes", "y"), TRUE);
    EXPECT_EQ(state(), "() main notes");
}

TEST_F(Reading, FindFileOfAMissingFileFailsButLeavesABufferToTypeIn)
{
    // The result is FALSE so that command text can tell that no file was there, although the
    // buffer is made and gets the file name.
    EXPECT_EQ(editor.run("find-file dir/New"), FALSE);
    EXPECT_EQ(editor.message(), "[New file]");
    EXPECT_EQ(state(), "() New dir/New");
    editor.press("^XBmain^M");
    EXPECT_EQ(editor.text(), "first\nsec|ond\n");
}

TEST_F(Reading, FindFileReturnsToAnOldBufferWithDotHalfAWindowDown)
{
    // numbered_lines puts the bar for dot in front, and substr drops it so that it does not end up
    // in the file.
    editor.host.files["long"] = numbered_lines(99).substr(1);
    editor.press("^X^Flong^MM-50M-G^XBmain^M^X^Flong^M");
    EXPECT_EQ(editor.message(), "[Old buffer]");
    EXPECT_EQ(editor.row(11), "50");
    EXPECT_EQ(editor.cursor(), std::pair(11, 0));
}

TEST_F(Reading, FindFileFallsBackOnLowerCaseOnlyForAnUnknownName)
{
    editor.host.files.insert({{"Makefile", "upper\n"}, {"makefile", "lower\n"}});
    // The order matters, as each step adds a buffer. NOTES matches no file or buffer, so notes is
    // taken; Fresh has no lower-case match yet and is made as typed. Later fresh gets a buffer of
    // its own, Fresh finds the older one, and FRESH falls back on fresh.
    const std::pair<std::string, std::string_view> steps[] = {
        {"makefile", "makefile"}, {"Makefile", "Makefile"}, {"NOTES", "notes"}, {"Fresh", "Fresh"},
        {"fresh", "fresh"},       {"Fresh", "Fresh"},       {"FRESH", "fresh"},
    };
    for (const auto& [typed, file] : steps) {
        editor.press("^X^F" + typed + "^M");
        EXPECT_EQ(editor.value("$cfname"), file) << typed;
    }
    editor.press("^X^VEMPTY^M");
    EXPECT_EQ(state(), "(VIEW) empty empty");
}

TEST_F(Reading, FindFileAsksForABufferNameUntilOneIsFree)
{
    // The name notes is in use by the other file, and the reply main is in use too, so the
    // question is put again.
    editor.press("^X^Fnotes^M^X^Fdir/notes^Mmain^M");
    EXPECT_EQ(editor.message(), "Buffer name:");
    editor.press("^X^Vdir/notes^M^G");
    EXPECT_EQ(state(), "() notes notes") << "an aborted view-file changes nothing";
    editor.press("^X^Fdir/notes^Mmain^Msecond^M");
    EXPECT_EQ(state(), "() second dir/notes");
}

TEST_F(Reading, AnEmptyBufferNameTakesOverTheBufferOfThatName)
{
    // The empty reply takes over notes, the name that the file itself suggests, and not main, the
    // name refused just before.
    editor.press("^X^Fnotes^M^X^Fdir/notes^Mmain^M^M");
    EXPECT_EQ(state(), "() notes dir/notes");
    // No reply is given here, and the missing one counts as empty, so the buffer goes back to its
    // first file.
    EXPECT_EQ(editor.run("find-file notes"), TRUE) << "also when command text is used up";
    EXPECT_EQ(state(), "() notes notes");
    EXPECT_EQ(editor.text(), "|one\ntwo\n");
}

TEST_F(Reading, InsertFilePutsLinesAboveDotsLineBetweenMarkAndDot)
{
    // The lines go above the whole of dot's line even when dot is in its middle, and dot ends at
    // the start of that line. ^X^X shows that the mark stands at the first inserted line. The last
    // case has dot at the end of the buffer, where no line follows.
    for (const auto& [before, after, exchanged] : {
             std::tuple{"a\nb|c\n", "a\none\ntwo\n|bc\n", "a\n|one\ntwo\nbc\n"},
             std::tuple{"a|\n", "one\ntwo\n|a\n", "|one\ntwo\na\n"},
             std::tuple{"a\n|", "a\none\ntwo\n|", "a\n|one\ntwo\n"},
         }) {
        editor.set_text(before);
        editor.press("^X^Inotes^M");
        EXPECT_EQ(editor.text(), after);
        EXPECT_EQ(editor.message(), "[Inserted 2 lines]");
        EXPECT_EQ(state(), "* () main ");
        editor.press("^X^X");
        EXPECT_EQ(editor.text(), exchanged);
    }
}

TEST_F(Reading, AFailedInsertLeavesTheBufferUnchanged)
{
    editor.host.directories = {"dir"};
    // The VIEW case comes last because the same editor runs all three and the mode stays on.
    for (const auto& [script, message] : {
             std::pair{"insert-file missing", "[No such file]"},
             std::pair{"insert-file dir", "File read error"},
             std::pair{"add-mode view\ninsert-file notes", "[Key illegal in VIEW mode]"},
         }) {
        EXPECT_EQ(editor.run(script), FALSE);
        EXPECT_EQ(editor.message(), message);
        EXPECT_EQ(editor.text(), "first\nsec|ond\n");
        // The second character of the mode line is = while the buffer counts as unchanged.
        EXPECT_EQ(editor.row(23)[1], '=');
    }
}

TEST_F(Reading, AfterAReadErrorASaveCannotDestroyTheFile)
{
    // The read fails in the middle of the second line, and tw without its line end is not kept.
    editor.host.files["notes"] = "one\ntw";
    editor.host.failing = {"notes"};
    EXPECT_EQ(editor.run("find-file notes"), FALSE);
    EXPECT_EQ(editor.message(), "File read error");
    EXPECT_EQ(editor.text(), "|one\n");
    // From here on the host would accept a write, so nothing but the state of the buffer keeps the
    // short text out of the file.
    editor.host.failing.clear();
    editor.press("x^X^S");
    EXPECT_EQ(editor.host.files["notes"], "one\ntw");
}

TEST_F(Reading, EveryOtherIncompleteReadEndsInViewModeToo)
{
    editor.host.locked = {"empty"};
    editor.press("^X^Fempty^M");
    EXPECT_EQ(state(), "(VIEW) empty empty");

    editor.host.files["wide"] = "fits\n" + std::string(250, 'x') + '\n';
    editor.press("^XBmain^M");
    // The gate refuses requests of 250 bytes or more. The line fits gets its memory and the 250
    // characters after it do not. The gate is global, so it is taken away again before anything
    // else is checked.
    platform::heap::allocation_gate = [](std::size_t size) { return size < 250; };
    EXPECT_EQ(editor.run("read-file wide"), FALSE);
    platform::heap::allocation_gate = nullptr;
    EXPECT_EQ(editor.message(), "Cannot allocate 256 bytes");
    EXPECT_EQ(editor.text(), "|fits\n");
    EXPECT_EQ(state(), "(VIEW) main wide");

    // Refusing the key for notes, which exists, ends in VIEW mode. The file new does not exist, so
    // no text is missing from its buffer and it can be edited.
    editor.press("M-Mcrypt^M^X^Fnotes^M^G");
    EXPECT_EQ(state(), "(VIEW CRYPT) notes ");
    editor.press("^X^Fnew^M^G");
    EXPECT_EQ(state(), "(CRYPT) new ");
}

TEST_F(Reading, OnlyABufferThatLacksTextAfterAControlZIsProtected)
{
    // Reading ends at Ctrl-Z (0x1A). In cut an x follows and is lost, while padded has just a line
    // end behind it, which is not worth a warning.
    editor.host.files = {{"cut", "a\n\x1Ax"}, {"padded", "a\n\x1A\r\n"}};
    editor.press("^X^Icut^M");
    EXPECT_EQ(editor.message(), "[Text after Ctrl-Z not read, Inserted 1 line]");
    // Inserting into main gives the warning but no VIEW mode, as main does not stand for the file
    // that was cut short.
    EXPECT_EQ(state(), "* () main ");
    editor.press("^X^Fpadded^M");
    EXPECT_EQ(state(), "() padded padded");
    editor.press("^X^Fcut^M");
    EXPECT_EQ(state(), "(VIEW) cut cut");
}

TEST_F(Reading, TheHookSeesTheEmptiedBufferUnderItsNewName)
{
    // $lwidth gives 0 because the old text is already gone, and $cfname gives the new name. The
    // text inserted by the macro stays in front of the lines of the file.
    hook("insert-string &cat $cfname $lwidth");
    editor.press("^X^Rnotes^M");
    EXPECT_EQ(editor.text(), "|notes0\none\ntwo\n");
}

TEST_F(Reading, TheHookOfACommandFileLeavesTheShownBufferAlone)
{
    editor.host.files["script"] = "set %ran yes\n";
    // The macro runs for the command file as well, so $cfname is script, but its insertion must
    // not reach main, the buffer on the screen.
    hook("set %hooked $cfname\n!force insert-string stray");
    EXPECT_EQ(editor.run("execute-file script"), TRUE);
    EXPECT_EQ(editor.value("&cat %hooked %ran"), "scriptyes");
    EXPECT_EQ(editor.text(), "first\nsec|ond\n");
    EXPECT_EQ(state(), "() main ");
}

TEST_F(Reading, TheFileReachesItsBufferWhereverTheHookGoes)
{
    // The macro leaves the buffer empty on the screen and notes out of sight. The file must be
    // read into the buffer it was meant for, not into the one that is current when the macro ends.
    hook("split-current-window\nfind-file empty\ndelete-other-windows");
    editor.press("^X^Fnotes^M");
    EXPECT_EQ(editor.text(), "|");
    editor.press("^X1^XBnotes^M");
    EXPECT_EQ(editor.text(), "|one\ntwo\n");
}

TEST_F(Reading, AReadFailsWhenTheHookDeletesItsBuffer)
{
    // The macro leaves and then deletes the buffer that is being read. The command has to notice
    // this, fail and leave main as it was.
    hook("select-buffer main\ndelete-buffer notes");
    for (const std::string command : {"find-file", "view-file", "execute-file"}) {
        EXPECT_EQ(editor.run(command + " notes"), FALSE) << command;
        EXPECT_EQ(editor.text(), "first\nsec|ond\n");
        EXPECT_EQ(state(), "() main ");
    }
}

TEST_F(Reading, AHookThatReadsWithoutEndLeavesJustTheFileThatWasAskedFor)
{
    // Reading a file inside the macro runs the macro again, so this would go on forever without a
    // limit. Neither the text nor the name of dir/notes may remain afterwards.
    hook("read-file dir/notes");
    editor.press("^X^Fnotes^M");
    EXPECT_EQ(editor.text(), "|one\ntwo\n");
    EXPECT_EQ(state(), "() notes notes");
}

// A hook that reads into the buffer itself leaves no trace of that read.
TEST_F(Reading, AHookThatReadsOnceIsUndoneBeforeTheFileIsRead)
{
    // The condition is false in the nested read, where $cfname is dir/notes, so the macro ends
    // there.
    hook("!if &seq $cfname notes\nread-file dir/notes\nadd-mode wrap\n!endif");
    editor.press("^X^Fnotes^M");
    EXPECT_EQ(editor.text(), "|one\ntwo\n");
    // The count is that of notes; dir/notes has one line.
    EXPECT_EQ(editor.message(), "[Read 2 lines]");
    EXPECT_EQ(state(), "(WRAP) notes notes") << "what the hook set stays";
}

TEST_F(Reading, AHookThatAsksForAKeyNobodyGivesLeavesTheFileUnread)
{
    hook("add-mode crypt");
    // The first ^M ends the file name and the second is the empty key. As notes exists, its empty
    // buffer is put in VIEW mode; new below has no file to protect.
    editor.press("^X^Fnotes^M^M");
    EXPECT_EQ(editor.text(), "|");
    EXPECT_EQ(state(), "(VIEW CRYPT) notes notes");
    editor.press("^X^Fnew^M^M");
    EXPECT_EQ(state(), "(CRYPT) new new");
}

TEST_F(Reading, AHookThatCallsItselfWithoutEndIsReportedAfterItsEdits)
{
    hook("insert-string x\nexecute-macro-1");
    editor.press("^X^Rnotes^M");
    EXPECT_EQ(editor.message(), "%Nested too deeply");
    // How often the macro ran before the limit stopped it is left open, so one or more x are
    // accepted. The text of the file must still follow them.
    EXPECT_THAT(editor.text(), testing::MatchesRegex("\\|x+\none\ntwo\n"));
    EXPECT_EQ(state(), "* () main notes");
}

TEST(ReadingAtStart, TheHookEditsTheBufferBeingRead)
{
    Editor editor;
    editor.host.files = {
        {"vexel.rc", "1 store-macro\ninsert-string $cfname\n!endm\n"
                     "bind-to-key execute-macro-1 M-FNR\n"},
        {"a", "1\n"},
        {"b", "2\n"},
    };
    // Files after the first are read when their buffer is first shown, so ^XX reads b. The macro
    // must then see b as the file name, and going back to a must show its text with one insertion,
    // not two.
    editor.start({"a", "b"}, "^XX");
    EXPECT_EQ(editor.text(), "|b\n2\n");
    editor.press("^XX");
    EXPECT_EQ(editor.text(), "|a\n1\n");
}

TEST(ReadingAtStart, AFileThatCouldNotBeReadIsNotLeftEditable)
{
    {
        Editor editor;
        editor.host.files = {{"b", "secret\n"}};
        // The ^M after dir/b ends the file name, the next one takes over the buffer b and the
        // third gives no key. The x that follows must be refused.
        editor.start({"a", "-k", "b"}, "^X^Fdir/b^M^M^Mx");
        EXPECT_EQ(editor.value("$cfname"), "b");
        EXPECT_EQ(editor.message(), "[Key illegal in VIEW mode]");
    }
    // A loop of links hides a file as a closed directory does, and from the superuser too.
    const Sandbox sandbox;
    // With !force the script goes on after the failed find-file, so that its second line tries to
    // edit the buffer left behind.
    sandbox.write("script", "!force find-file loop/file\ninsert-string $cmode\n");
    // A link to itself cannot be resolved, so opening loop/file gives an error that differs from a
    // missing file. That must not be taken for a new file, and the insertion must be refused.
    EXPECT_THAT(sandbox.run("ln -s loop loop; vexel @script").errors,
                testing::EndsWith("File read error [Key illegal in VIEW mode]\n"));
}

// A file named on the command line is read when its buffer is first shown, and only then.
TEST(ReadingAtStart, AFileIsReadOnceThoughItsKeyWasGivenUp)
{
    Editor editor;
    editor.host.files = {{"a", "1\n"}, {"b", "secret\n"}};
    editor.start({"a", "-k", "b"}, "^XX");
    EXPECT_EQ(editor.message(), "Encryption String:");
    // ^G gives up the key, then ^XX goes on to a and round to b again. The empty message shows
    // that b does not ask a second time.
    editor.press("^G^XX^XX");
    EXPECT_EQ(editor.value("$cbufname"), "b");
    EXPECT_EQ(editor.message(), "");
}

// The buffer that waited for a file named on the command line takes the one found instead.
TEST(ReadingAtStart, AFileFoundForABufferThatWaitsToBeReadIsLeftEditable)
{
    Editor editor;
    editor.host.files = {{"b", "named\n"}, {"sub/b", "found\n"}};
    // The empty reply to the buffer name takes over b before its own file was read. The x must be
    // accepted, and the mode line must name sub/b without VIEW.
    editor.start({"a", "b"}, "^X^Fsub/b^M^Mx");
    EXPECT_EQ(editor.text(), "x|found\n");
    EXPECT_EQ(editor.value("$cfname"), "sub/b");
    EXPECT_TRUE(editor.row(23).starts_with("=* Vexelquill 3.9 () == b == File: sub/b"));
}

TEST(ReadWarnings, StayInFrontOfLaterMessagesUntilTheUsersNextKey)
{
    // Each way reads the file f, and all but the first and last can follow the warning with more
    // before the first key is handled. The field later holds what must stand at the end of the
    // message, behind the warning.
    const struct {
        std::string startup_file;
        std::vector<std::string> arguments;
        std::string keys;
        std::string later;
    } ways[] = {
        {"", {"a", "f"}, "^X^Ff^M", " [Old buffer]"},
        {"", {"-sabsent", "f"}, "", " Not found"},
        {"", {"-g0", "f"}, "", " [Bogus goto argument]"},
        {"!force find-file f", {"a"}, "", " [New file]"},
        {"set $discmd FALSE\n!force insert-file f\nset $discmd TRUE", {}, "", ""},
        {"!force execute-file f\nwrite-message done", {}, "", " done"},
        {"", {}, "^X(^X^Rf^MM-.^X)^XE", ""},
    };
    for (const auto& [bytes, warning] : {
             // The three warnings come from a line of 300 characters, from text behind Ctrl-Z, and
             // from a read that fails. Each is tried in each of the ways above.
             std::pair<std::string, std::string>{std::string(300, ';') + '\n',
                                                 "[Long lines wrapped, "},
             {";\n\x1Ax", "[Text after Ctrl-Z not read, "},
             {";\n", "File read error"},
         }) {
        for (const auto& way : ways) {
            SCOPED_TRACE(way.startup_file + testing::PrintToString(way.arguments) + way.keys);
            Editor editor;
            editor.host.files = {{"f", bytes}, {"vexel.rc", way.startup_file}};
            if (warning == "File read error")
                editor.host.failing = {"f"};
            editor.start(way.arguments, way.keys);
            EXPECT_THAT(editor.message(), testing::StartsWith(warning));
            EXPECT_THAT(editor.message(), testing::EndsWith(way.later));
            // The next key the user presses clears warning and later message together.
            editor.press("^A");
            EXPECT_EQ(editor.message(), "");
        }
    }
}

TEST(ReadingAtStart, ALongFileNameStaysWholeWhileAReplyIsCut)
{
    const std::string name = std::string(150, 'd') + "/file";
    Editor editor;
    editor.host.files[name] = "text\n";
    // A name from the command line may have 155 characters and is used in full when saving. The
    // same name typed as a reply is cut to 79, so the second write makes another file.
    editor.start({name}, "x^X^S^X^W" + name + "^M");
    const decltype(editor.host.files) files{{name, "xtext\n"}, {name.substr(0, 79), "xtext\n"}};
    EXPECT_EQ(editor.host.files, files);
}

TEST(BufferNames, AreTheLastPartOfThePath)
{
    // The name starts behind the last slash, backslash or colon and is cut at a semicolon and at
    // 15 characters. A semicolon in a directory name, as in a;1, does not count. A path that ends
    // in a slash leaves an empty name.
    EXPECT_EQ(buffer_name_from_file(R"(c:\texts\averyverylongname.txt)"), "averyverylongna");
    EXPECT_EQ(buffer_name_from_file("a;1/report;2"), "report");
    EXPECT_EQ(buffer_name_from_file("c:notes"), "notes");
    EXPECT_EQ(buffer_name_from_file("texts/"), "");
}

TEST(BufferNames, CountOnWithoutRepeatingOrOutgrowingTheirField)
{
    // A final digit below 9 is raised by one. Otherwise a 0 is added, so 9 becomes 90, not 10.
    EXPECT_EQ(next_buffer_name("notes"), "notes0");
    EXPECT_EQ(next_buffer_name("notes8"), "notes9");
    EXPECT_EQ(next_buffer_name("notes9"), "notes90");

    std::set<std::string> seen;
    // The first name already fills all 15 places, so nothing can be added and characters within it
    // have to change. Two hundred names in a row must keep that length and never repeat, or a
    // search for a free name could run in a circle.
    for (std::string name = "averyverylongna"; seen.size() < 200; name = next_buffer_name(name)) {
        ASSERT_EQ(name.size(), 15U);
        ASSERT_TRUE(seen.insert(name).second) << name;
    }
}

} // namespace
} // namespace test
