/*
 * Feeds whole key strings to the editor and looks at what they leave: text, message line,
 * variables, bells, host files and exit status. In the texts a bar marks dot. A row for check
 * holds a label, the text before, the keys, the text after and sometimes the message; a script
 * passed ahead of the rows sets modes and variables first.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

TEST(MainLoop, CollectsANumericArgument)
{
    // ^U starts at 4 and multiplies by 4, so three give 64, but a digit replaces the product:
    // ^U^U12 is 12, and ^U3^U is 3 * 4. Eight would reach 65536, where 1 is expected. M-65539
    // leaves 65539 - 65536 = 3. After M-3 a ^U begins anew at 4 instead of making 12.
    const struct {
        const char* keys;
        const char* shown;
        const char* value;
    } cases[] = {
        {"^U", "Arg: 4", "4"},
        {"^U^U^U", "Arg: 64", "64"},
        {"^U^U^U^U^U^U^U^U", "Arg: 1", "1"},
        {"^U^U12", "Arg: 12", "12"},
        {"^U3^U", "Arg: 12", "12"},
        {"^U^U-", "Arg: -1", "-1"},
        {"^U-3", "Arg: -3", "-3"},
        {"M-35", "Arg: 35", "35"},
        {"M--", "Arg:", "0"},
        {"M--5", "Arg: -5", "-5"},
        {"M-0-5", "Arg: -5", "-5"},
        {"M-3^U", "Arg: 4", "4"},
        {"M-65539", "Arg: 3", "3"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.keys);
        Editor editor("");
        editor.press(example.keys);
        EXPECT_EQ(editor.message(), example.shown);
        // The first press stops inside the argument to catch its prompt; this one types it afresh
        // for ^Xf to store in $fillcol. Nothing carries over: ^U, then ^U^Xf, gives 4 and not 16.
        editor.press(example.keys + std::string("^Xf"));
        EXPECT_EQ(editor.value("$fillcol"), example.value);
    }
}

TEST(MainLoop, UnboundCharactersInsertThemselves)
{
    check({
        {"any byte from the blank up", "|", " ~\x84\xFF", " ~\x84\xFF|\n"},
        {"as often as counted", "|", "M-3x", "xxx|\n"},
        {"which may be never", "|", "M-0x^U-xM---", "|"},
        {"a late minus sign is a character", "|", "^U2-M-3-", "-----|\n"},
        {"a second meta digit is a key", "|", "M-1M-2", "|", "[Key not bound]"},
    });
    // A tab goes only when it has no column left: it spans columns 6 and 7 here, so x takes 6, and
    // y, in 7, replaces it.
    check("add-mode over", {
                               {"one character is replaced", "|abc\n", "M-3x", "xxx|bc\n"},
                               {"never a line end", "a|\nb\n", "x", "ax|\nb\n"},
                               {"a tab is used up first", "abcdef|\tz\n", "xy", "abcdefxy|z\n"},
                           });

    Editor editor("");
    editor.press("^X^Q");
    EXPECT_EQ(editor.message(), "[Key not bound]");
    EXPECT_EQ(editor.host.bells, 1);
}

TEST(MainLoop, ABlankPastTheFillColumnRunsTheWrapHook)
{
    // Column 5 is not past a fill column of 5, column 6 is. The hook runs before the blank is
    // typed, so even a count of 0 breaks the line.
    check("add-mode wrap\n5 set-fill-column",
          {
              {"at the column", "ab cd|\n", " ", "ab cd |\n"},
              {"past it", "ab cde|\n", " ", "ab\ncde |\n"},
              {"even for no blank at all", "ab cde|\n", "M-0 ", "ab\ncde|\n"},
              {"not for another character", "ab cde|\n", "f", "ab cdef|\n"},
              {"not with a fill column of 0", "ab cde|\n", "M-0^Xf ", "ab cde |\n"},
          });
    check("add-mode wrap\n5 set-fill-column\nbind-to-key beginning-of-line M-FNW",
          {{"whatever is bound to it", "ab cde|\n", " ", " |ab cde\n"}});
}

TEST(MainLoop, TheLoopHookRunsBetweenCommandsWithoutPartingThem)
{
    Editor editor("|a\nb\n");
    editor.run("1 store-macro\nset %passes &add %passes 1\n!endm\n"
               "set %passes 0\nbind-to-key execute-macro-1 M-FNC");
    // The three kills must gather a, the line end and b for one ^Y; a hook that counted as a
    // command would part them.
    editor.press("^K^K^K^Y");
    EXPECT_EQ(editor.text(), "a\nb|\n");
    // Four keys make five passes. The single key below makes two, and each beeps because the hook
    // key is unbound by then.
    EXPECT_EQ(editor.value("%passes"), "5");

    editor.run("unbind-key M-FNC");
    editor.press("x");
    EXPECT_EQ(editor.message(), "[Key not bound]");
    EXPECT_EQ(editor.host.bells, 2);
}

// Whatever runs a hook key passes no argument: list-buffers bound to one lists no hidden buffer.
TEST(MainLoop, AHookKeyRunsItsCommandWithoutAnArgument)
{
    for (const auto& [hook, keys] : {std::pair{"M-FNR", ""}, {"M-FNC", "x"}, {"M-FNW", "ab "}}) {
        SCOPED_TRACE(hook);
        Editor editor;
        // WRAP has to be global to reach the buffer of a; with a fill column of 1, the blank after
        // ab, in column 2, sets off M-FNW.
        editor.host.files = {
            {"vexel.rc", std::string("add-global-mode wrap\nset $fillcol 1\n"
                                     "bind-to-key list-buffers ") +
                             hook},
            {"a", "text\n"},
        };
        editor.start({"a"}, keys);
        bool listed = false;
        for (int row = 0; row < 24; ++row) {
            listed |= editor.row(row) == "AC MODES        Size Buffer        File";
            EXPECT_FALSE(editor.row(row).starts_with('@') && editor.row(row).ends_with(" [List]"));
        }
        EXPECT_TRUE(listed);
    }
}

TEST(MainLoop, SavesAfterACountOfTypedCharacters)
{
    Editor editor;
    editor.start({"f"});
    editor.run("add-mode asave\nset $acount 2\nset $asave 3");
    // Typing commands count, not characters: from 3 after the save at b, ^Uc takes one although it
    // types four, M-0x and ^E take none, and d and e take the rest.
    for (const auto& [keys, saved] :
         {std::pair{"a", ""}, {"b", "ab\r\n"}, {"^UcM-0x^Ed", "ab\r\n"}, {"e", "abccccde\r\n"}}) {
        editor.press(keys);
        EXPECT_EQ(editor.host.files["f"], saved) << keys;
    }
}

TEST(MainLoop, LeavesOnlyWhenNoWorkIsLostUnasked)
{
    // No exit_status means that the editor still runs. The question covers buffers out of sight,
    // even [List]; an argument before ^X^C skips it, and ? leaves it standing.
    const struct {
        const char* keys;
        std::optional<int> exit_status;
        const char* message = "";
    } cases[] = {
        {"^X^C", 0},
        {"^Xb[List]^Mx^X^C", {}, "Modified buffers exist. Leave anyway [y/n]?"},
        {"x^U^X^C", 0},
        {"x^Xby^M^X^C?", {}, "Modified buffers exist. Leave anyway [y/n]?"},
        {"x^X^C?Y", 0},
        {"x^X^CN", {}},
        {"x^X^C^G", {}},
        {"xM-z", {}, "No file name"},
        {"x^Xnf^M^Xmview^MM-z", {}, "[Key illegal in VIEW mode]"},
        {"^Xmview^MM-z", 0},
    };
    for (const auto& example : cases) {
        Editor editor("");
        editor.press(example.keys);
        EXPECT_EQ(editor.exit_status, example.exit_status) << example.keys;
        EXPECT_EQ(editor.message(), example.message) << example.keys;
    }
}

TEST(MainLoop, QuickExitSavesInOrderUntilOneFails)
{
    Editor editor;
    editor.host.locked = {"b"};
    // The failure at b keeps c from being tried, though c is changed and current. Nothing was
    // typed in d, so even the second M-z does not write it.
    editor.start({"a", "b", "c", "d"}, "1^Xx2^Xx3M-z");
    using Files = decltype(editor.host.files);
    EXPECT_EQ(editor.host.files, (Files{{"a", "1\r\n"}}));
    EXPECT_EQ(editor.value("$cbufname"), "c");

    editor.host.locked.clear();
    editor.press("M-z");
    EXPECT_EQ(editor.host.files, (Files{{"a", "1\r\n"}, {"b", "2\r\n"}, {"c", "3\r\n"}}));
    EXPECT_EQ(editor.exit_status, 0);
}

TEST(MainLoop, TheEndOfInputEndsTheEditorWithoutWriting)
{
    for (const char* keys : {"x", "x^X^Wg", "x^X^C", "x^U"}) {
        Editor editor;
        editor.host.input_ends = true;
        editor.start({"f"}, keys);
        EXPECT_EQ(editor.exit_status, 1) << keys;
        EXPECT_TRUE(editor.host.files.empty()) << keys;
    }
}

TEST(MainLoop, TheEmptyCommandsFail)
{
    for (const char* command : {"nop", "meta-prefix", "ctlx-prefix", "universal-argument"})
        EXPECT_EQ(Editor("").run(command), FALSE) << command;
}

} // namespace
} // namespace test
