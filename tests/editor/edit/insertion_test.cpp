/*
 * Checks everything that puts text in: typed and quoted characters, strings, tabs, line ends and
 * transposing, then what OVER, WRAP, CMODE and ASAVE add to plain typing. Most tests are tables
 * for check; those on saving keep one editor, because the count in $acount runs on from press to
 * press.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

TEST(Insertion, OfCharactersAndStrings)
{
    // With a count of 0 or less ^Q must still read its key, or x and y would be typed as text. In
    // the string ^M is a line end and only META finishes it; a count of -2 inserts it twice, like
    // 2.
    check({
        {"typing with a count", "a|b\n", "M-3x", "axxx|b\n"},
        {"a count below one types nothing", "a|b\n", "M-0x^U-x", "a|b\n"},
        {"blanks after dot", "a|b\n", "M-2^C", "a|  b\n"},
        {"a quoted key", "|\n", "M-2^Q^G^Q^M", "\a\a\r|\n"},
        {"a quoted line feed breaks the line", "a|b\n", "M-2^Q^J", "a\n\n|b\n"},
        {"the quoted key is used up at any count", "|\n", "M-0^Qx^U-^Qy", "|\n"},
        {"the prompt for a string", "|\n", "M-Xinsert-string^M", "|\n", "String to insert<META>:"},
        {"a string, whatever the count's sign", "|\n", "^U-2M-Xinsert-string^Ma^Mb^[",
         "a\nba\nb|\n"},
    });
}

TEST(Insertion, TransposesCharacters)
{
    check({
        {"around dot", "a|bc\n", "^T", "b|ac\n"},
        {"the last two at a line end", "xyz|\n", "^T", "xzy|\n"},
        {"not at a line start", "a\n|bc\n", "^T", "a\n|bc\n"},
        {"nor a single one", "a\nb|\n", "^T", "a\nb|\n"},
    });
    EXPECT_EQ(Editor("ab\n|").run("transpose-characters"), FALSE);
}

TEST(Insertion, OfTabsFollowsTheSoftTabWidth)
{
    // A count above 1 sets the width and inserts nothing. With 4, the tab in column 6 adds two
    // blanks to reach 8, and the one after x, in column 9, adds three to reach 12.
    check({
        {"real ones at first", "a|\n", "^IM-1^I", "a\t\t|\n"},
        {"blanks to the next stop", "abcdef|\n", "M-4^I^Ix^I", "abcdef  x   |\n"},
        {"by display column", "\t|\n", "M-5^I^I", "\t  |\n"},
        {"0 brings real ones back", "|\n", "M-4^IM-0^I^I", "\t|\n"},
        {"a negative width is refused", "|\n", "^U-4^I^I", "\t|\n"},
    });
}

TEST(Insertion, OfLineEnds)
{
    // ^J copies the width of the indentation, not its characters: two blanks, a tab and three
    // blanks end in column 11, which is rebuilt as one tab and three blanks.
    check({
        {"before dot", "a|b\n", "M-2^M", "a\n\n|b\n"},
        {"after dot", "a|b\n", "M-2^O", "a|\n\nb\n"},
        {"at the end of the buffer", "a\n|", "^M^O", "a\n\n|\n"},
        {"indentation is rebuilt from tabs", "  \t   a|b\n", "^J", "  \t   a\n\t   |b\n"},
        {"all of it, even from inside", " |  a\n", "^J", " \n   |  a\n"},
        {"none for a count below one", "a|b\n", "M-0^M^U-^M^U-^O^U-^J", "a|b\n"},
    });
}

TEST(OverMode, ReplacesTheCharacterAtDot)
{
    check("add-mode over",
          {
              {"up to the line end", "a|b\nc\n", "xyz", "axyz|\nc\n"},
              {"one, whatever the count", "|abc\n", "M-3x", "xxx|bc\n"},
              {"a tab stays while it has room", "abc|\tz\n", "1234", "abc1234|\tz\n"},
              {"and goes when it has none", "abc|\tz\n", "12345", "abc12345|z\n"},
          });
}

TEST(WrapMode, BreaksTheLinePastTheFillColumn)
{
    // The break replaces the last blank or tab before dot, and the typed blank follows afterwards.
    // In the tab row b ends in column 9, past 7, although the line has just three characters.
    check("add-mode wrap\nset $fillcol 7",
          {
              {"not at it", "|", "one two x", "one two x|\n"},
              {"at the next blank", "|", "one two three x", "one two\nthree x|\n"},
              {"at a line end too", "one three|\n", "^M", "one\nthree\n|\n"},
              {"the rest of the line goes along", "one three|four\n", " ", "one\nthree |four\n"},
              {"a tab serves, and counts its width", "a\tb|\n", " ", "a\nb |\n"},
              {"a single word stays whole", "unbreakable|\n", " ", "unbreakable\n |\n"},
              {"not without a fill column", "one three|\n", "M-0^XF ", "one three |\n"},
              {"nor without the mode", "one three|\n", "^X^Mwrap^M ", "one three |\n"},
          });
}

TEST(CMode, IndentsNewLines)
{
    // After a brace the new line goes on to the next stop: from column 2, with a width of 4, to
    // column 4. Only indentation before the character left of dot is copied, so three blanks give
    // two.
    check("add-mode cmode", {
                                {"like the old one", "  \t x;|\n", "^M", "  \t x;\n  \t |\n"},
                                {"deeper after a brace", "\tf() {|\n", "^M", "\tf() {\n\t\t|\n"},
                                {"by the soft tab width", "  {|\n", "M-4^I^M", "  {\n    |\n"},
                                {"less the character before dot", "   |\n", "^M", "   \n  |\n"},
                                {"not from the line start", "|  x\n", "^M", "\n|  x\n"},
                                {"nor with a count", "  x|\n", "M-2^M", "  x\n\n|\n"},
                            });

    // However deep the old line is, at most 127 characters of indentation are copied.
    const std::string line = std::string(200, ' ') + 'x';
    Editor editor(line + "|\n");
    editor.run("add-mode cmode\nnewline");
    EXPECT_EQ(editor.text(), line + '\n' + std::string(127, ' ') + "|\n");
}

TEST(CMode, UnindentsBracesAndHashes)
{
    // A brace goes back to the stop before it: from column 11 to 8, or with a width of 4 from 12
    // to 8. A tab is removed whole, so from column 8 the brace lands in 0 instead of 4. A hash is
    // typed once even with a count of 3.
    check("add-mode cmode",
          {
              {"a brace by one tab", "\t\t|\n", "}", "\t}|\n"},
              {"to the stop before it", "\t   |\n", "M-2}", "\t}}|\n"},
              {"by the soft tab width", "            |\n", "M-4^I}", "        }|\n"},
              {"which a tab may overshoot", "\t|\n", "M-4^I}", "}|\n"},
              {"a single hash to the margin", "\t  |x\n", "M-3#", "#|x\n"},
              {"neither after text", "\tx |\n", "} #", "\tx } #|\n"},
              {"nor into the line above", "a\n|\n", "}^M#", "a\n}\n#|\n"},
              {"nor in VIEW", "\t\t|\n", "^Xmview^M}", "\t\t|\n", "[Key illegal in VIEW mode]"},
          });
}

TEST(AsaveMode, SavesWhenTheCountRunsOut)
{
    Editor editor;
    editor.start({"notes"});
    editor.run("add-mode asave\nset $acount 2\nset $asave 3");

    // The line end does not use up the count, and M-2b uses one, so the save comes at b and the
    // count restarts at 3.
    editor.press("a^M");
    EXPECT_FALSE(editor.host.files.contains("notes"));
    editor.press("M-2b");
    EXPECT_EQ(editor.host.files["notes"], "a\r\nbb\r\n");
    editor.press("cd");
    EXPECT_EQ(editor.host.files["notes"], "a\r\nbb\r\n");
    editor.press("e");
    EXPECT_EQ(editor.host.files["notes"], "a\r\nbbcde\r\n");
}

TEST(AsaveMode, GoesOnAfterASaveThatFailed)
{
    Editor editor("|");
    editor.run("add-mode asave\nset $acount 1");
    editor.press("a");
    EXPECT_EQ(editor.message(), "No file name");
    // The count restarts from $asave, 256 here, even though nothing was saved; otherwise the next
    // save would never fall due in the usual way.
    EXPECT_EQ(editor.value("$acount"), "256");
}

TEST(AsaveMode, AsksNoKeyButLeavesTheFileAloneUntilThereIsOne)
{
    Editor editor;
    editor.start({"notes"});
    editor.run("add-mode crypt\nadd-mode asave\nset $acount 2\nset $asave 2");

    // The save falls due at b. Had it asked for a key, c would have gone into the answer instead
    // of the text. The count restarts at 2 and runs out again at d, whose message is still there
    // to be seen.
    editor.press("abc");
    EXPECT_EQ(editor.text(), "abc|\n");
    EXPECT_FALSE(editor.host.files.contains("notes"));
    EXPECT_EQ(editor.message(), "");
    editor.press("d");
    EXPECT_EQ(editor.message(), "[Not saved: no encryption key]");
    EXPECT_EQ(editor.value("$acount"), "2");

    editor.press("M-Esesame^Mef");
    EXPECT_EQ(editor.text(), "abcdef|\n");
    EXPECT_NE(editor.host.files["notes"], "abcdef\r\n");
    EXPECT_EQ(editor.run("read-file notes"), TRUE);
    EXPECT_EQ(editor.text(), "|abcdef\n");
}

} // namespace
} // namespace test
