/*
 * Starts the editor on a set of host files and an argument list, then checks what the first
 * screen, the buffers and the files hold. The host files must be in place before start, which runs
 * the startup files and reads the first file argument. Keys passed to start are typed once it is
 * up. Tests that share the files a and b use the fixture; the others build an Editor for each
 * case.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

class Startup : public testing::Test {
protected:
    Startup()
    {
        files["a"] = "one\r\ntwo\r\none two\r\n";
        files["b"] = "bee\r\n";
    }

    // The names in the buffer list, from the top.
    std::string buffer_names()
    {
        // Relies on the layout of the list on the 24-row screen: entries begin in row 15, names in
        // column 21, and an empty row ends them. A shorter row that is not empty would make substr
        // throw. Each name is followed by a blank, as in "a b main0 ".
        editor.press("^X^B");
        std::string names;
        for (int row = 15; !editor.row(row).empty(); ++row) {
            const std::string rest = editor.row(row).substr(21);
            names += rest.substr(0, rest.find(' ')) + ' ';
        }
        return names;
    }

    Editor editor;
    // Refers into editor, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    std::map<std::string, std::string>& files = editor.host.files;
};

TEST_F(Startup, WithoutFilesShowsMainInTheGlobalModes)
{
    files["vexel.rc"] = "add-global-mode wrap\r\n";
    editor.start({"-", "-x"});
    EXPECT_TRUE(editor.row(23).starts_with("== Vexelquill 3.9 (WRAP) == main =="));
    EXPECT_EQ(editor.message(), "");
    EXPECT_EQ(buffer_names(), "main ");
}

TEST_F(Startup, ReadsOnlyTheFirstFileAndGivesItTheGlobalModes)
{
    files["vexel.rc"] = "add-global-mode wrap\r\n";
    // A file called main gets the buffer main0, since main is still there when it is named; the
    // unused main then goes.
    editor.start({"-V", "b", "-e", "a", "main"});
    EXPECT_EQ(editor.text(), "|bee\n");
    EXPECT_EQ(editor.message(), "[Read 1 line]");
    EXPECT_EQ(editor.value("$cmode"), "17");
    EXPECT_EQ(buffer_names(), "a b main0 ");

    // The change reaches the editor because a is read only when its buffer is first visited, not
    // at the start. By then the global WRAP is no longer handed out, so $cmode is 0.
    files["a"] = "later\r\n";
    editor.press("^Xba^M");
    EXPECT_EQ(editor.text(), "|later\n");
    EXPECT_EQ(editor.value("$cmode"), "0");
}

TEST(StartupOptions, ChooseTheFirstPlace)
{
    // Options work in either case and on either side of the file, and the later -G2 beats -g1. A
    // search leaves dot behind the match, as in tw|o. Given both a line and a search, the editor
    // does neither.
    const struct {
        std::vector<std::string> arguments;
        const char* text;
        const char* message = "[Read 2 lines]";
    } cases[] = {
        {{"-g1", "a", "-G2"}, "one\n|two\n"},
        {{"-g0", "a"}, "|one\ntwo\n", "[Bogus goto argument]"},
        {{"-g", "a"}, "|one\ntwo\n", "[Bogus goto argument]"},
        {{"-stw", "a"}, "one\ntw|o\n"},
        {{"-sx", "a"}, "|one\ntwo\n", "Not found"},
        {{"-g2", "-so", "a"}, "|one\ntwo\n", "[Can not search and goto at the same time!]"},
        {{"new"}, "|", "[New file]"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.arguments.front());
        Editor editor;
        editor.host.files["a"] = "one\r\ntwo\r\n";
        editor.start(example.arguments);
        EXPECT_EQ(editor.text(), example.text);
        EXPECT_EQ(editor.message(), example.message);
    }
}

TEST(StartupOptions, KeepTheFirst127CharactersOfAValue)
{
    std::string value;
    for (char c = 0; value.size() < 130; ++c)
        value += static_cast<char>('a' + c % 26);
    const std::string kept = value.substr(0, 127);
    const auto started = [](std::map<std::string, std::string> files,
                            std::vector<std::string> arguments, std::string_view keys = "") {
        Editor editor;
        editor.host.files = std::move(files);
        editor.start(std::move(arguments), keys);
        return std::pair(editor.text(), editor.host.files);
    };

    // The file holds just the first 127 of the 130 characters, so the search can succeed only if
    // the value is cut there.
    EXPECT_EQ(started({{"a", kept + "\r\n"}}, {"-s" + value, "a"}).first, kept + "|\n");

    // What one editor encrypts with the 127-character key, another must read with the overlong
    // one. The check with 126 characters shows that the last one kept still matters.
    const auto written = started({}, {"-k" + kept, "x"}, "text^X^S").second;
    EXPECT_EQ(started(written, {"-k" + value, "x"}).first, "|text\n");
    EXPECT_NE(started(written, {"-k" + kept.substr(0, 126), "x"}).first, "|text\n");
}

TEST_F(Startup, TheSearchTextStaysForHunts)
{
    editor.start({"-stwo", "a"}, "M->M-xhunt-backward^M");
    EXPECT_EQ(editor.text(), "one\ntwo\none |two\n");
}

TEST_F(Startup, RestrictsTheWholeRun)
{
    editor.start({"a", "-R"}, "^X^F");
    EXPECT_EQ(editor.message(), "[That command is RESTRICTED]");
    EXPECT_EQ(editor.host.bells, 1);
}

TEST_F(Startup, AKeyHoldsForTheFilesAfterIt)
{
    // The buffer z gets the same key by hand and serves as the pattern: x and y must come out byte
    // for byte like it. b stands before the option and is read as plain text.
    editor.start({"b", "-ksecret", "x", "y"},
                 "^Xxtext^X^S^Xxtext^X^S^Xbz^M^Xmcrypt^MM-esecret^Mtext^X^Wz^M^Xbb^M");
    EXPECT_NE(files["z"], "text\r\n");
    EXPECT_EQ(files["x"], files["z"]);
    EXPECT_EQ(files["y"], files["z"]);
    EXPECT_EQ(editor.text(), "|bee\n");
}

TEST(StartupFiles, TheDefaultRunsUnlessANamedOneDidNotFail)
{
    // A missing file does not count as failed, so the default stays out. In bad the nop fails
    // after B is inserted, hence BD.
    for (const auto& [argument, text] : {std::pair{"-e", "D|\n"},
                                         {"@", "D|\n"},
                                         {"@good", "G|\n"},
                                         {"@missing", "|"},
                                         {"@bad", "BD|\n"}}) {
        Editor editor;
        editor.host.files = {{"vexel.rc", "insert-string D\r\n"},
                             {"good", "insert-string G\r\n"},
                             {"bad", "insert-string B\r\nnop\r\n"}};
        editor.start({argument});
        EXPECT_EQ(editor.text(), text) << argument;
    }
}

TEST(StartupFiles, NeverTakeOverAFileArgument)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"dir/vexel.rc"},
                                                      {"a", "dir/vexel.rc"},
                                                      {"dir/vexel.rc", "@vexel.rc"},
                                                      {"a", "dir/vexel.rc", "@outer"},
                                                      {"@", "dir/vexel.rc"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        Editor editor;
        editor.host.files = {{"vexel.rc", "set %ran yes\r\n"},
                             {"outer", "execute-file vexel.rc\r\n"},
                             {"dir/vexel.rc", "mine\r\n"}};
        // The argument owns the buffer vexel.rc, named after the last part of its path. Running a
        // startup file of that name must leave this buffer alone, or x would be saved with the
        // wrong text or to the wrong file.
        editor.start(arguments, "^Xbvexel.rc^Mx^X^S");
        EXPECT_EQ(editor.value("%ran"), "yes");
        EXPECT_EQ(editor.host.files["dir/vexel.rc"], "xmine\r\n");
    }
}

TEST(StartupFiles, OpenTheirOwnFilesBesideAnArgumentOfTheSameName)
{
    for (const auto& [line, name] :
         {std::pair<std::string, std::string>{"find-file other/notes", "notes"},
          {"view-file other/notes", "notes"},
          {"pipe-command ls", "command"}}) {
        Editor editor;
        editor.host.files = {{"vexel.rc", line}, {name, "mine\n"}, {"other/notes", "other\n"}};
        editor.start({name}, "x^X^S");
        EXPECT_EQ(editor.host.files[name], "xmine\n") << line;
    }
}

TEST_F(Startup, CopesWithBuffersThatTheStartupFileDeleted)
{
    // The arguments have their buffers before this file runs, so it can delete that of a; the next
    // one left, b, is then read and shown.
    files["vexel.rc"] = "select-buffer x\r\ndelete-buffer main\r\ndelete-buffer a\r\n";
    editor.start({"a", "b"});
    EXPECT_EQ(editor.text(), "|bee\n");
    EXPECT_EQ(buffer_names(), "b x ");
}

TEST_F(Startup, NamesFilesOfOneNameInTurnEvenWhenAStartupFileFreesANameBetween)
{
    // A named startup file runs at its place among the arguments. By then b, b0 and b1 exist; it
    // frees b0 and b1, so 4/b and 5/b take them and 6/b becomes b2.
    files["free"] = "delete-buffer b0\r\nselect-buffer b1\r\nname-buffer renamed\r\n";
    editor.start({"1/b", "2/b", "3/b", "@free", "4/b", "5/b", "6/b"});
    EXPECT_EQ(buffer_names(), "b b0 b1 b2 renamed ");
    for (const auto& [buffer, file] : {std::pair{"b0", "4/b"}, {"b1", "5/b"}, {"b2", "6/b"}}) {
        editor.press("^Xb" + std::string(buffer) + "^M");
        EXPECT_EQ(editor.value("$cfname"), file) << buffer;
    }
}

TEST_F(Startup, KeepsMainWhileAnotherWindowShowsIt)
{
    // Both windows show main, and the first file replaces it in one of them only, so deleting main
    // fails.
    files["vexel.rc"] = "split-current-window\r\n";
    editor.start({"b"});
    EXPECT_EQ(editor.message(), "Buffer is being displayed");
    EXPECT_EQ(buffer_names(), "b main ");
}

TEST_F(Startup, KeepsALongFileNameWhole)
{
    const std::string name = std::string(150, 'd') + "/file";
    files[name] = "text\r\n";
    editor.start({name}, "x^X^S");
    EXPECT_EQ(files[name], "xtext\r\n");
}

TEST(StartupMessages, SurviveTheFirstRepaint)
{
    // A startup error and the note on the first file share the line when both occur. The 40000
    // characters count as one line read, however they are split.
    const struct {
        std::string startup_file;
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {"", {"long"}, "[Long lines wrapped, Read 1 line]"},
        {"", {"broken"}, "File read error"},
        {"nonsense", {}, "[No such Function]"},
        {"nonsense", {"new"}, "[No such Function] [New file]"},
    };
    for (const auto& example : cases) {
        Editor editor;
        editor.host.files = {{"vexel.rc", example.startup_file},
                             {"long", std::string(40000, 'x') + "\r\n"},
                             {"broken", "text\r\n"}};
        editor.host.failing = {"broken"};
        editor.start(example.arguments);
        EXPECT_EQ(editor.message(), example.message);
    }
}

} // namespace
} // namespace test
