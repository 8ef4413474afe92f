/*
 * Checks the commands that move dot by characters, lines, pages, line number and column, and the
 * swap of dot and mark. A row given to check holds a label, the starting text with a bar at dot,
 * the keys to press, the text and dot expected afterwards and, in some rows, the expected message.
 * Tests that need a command's result run it by name on a new Editor, and those about paging read
 * screen rows and the cursor.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

TEST(Motion, ByCharactersAndToTheEnds)
{
    // A line end counts as one step: from a|b three steps pass b, the line end and c, so dot stops
    // before d. A count too large for the buffer still moves dot, as far as the buffer goes.
    check({
        {"a line end is one character", "a|b\ncd\n", "M-3^F", "ab\nc|d\n"},
        {"backward too", "ab\nc|d\n", "M-3^B", "a|b\ncd\n"},
        {"a negative count turns round", "ab|cd\n", "^U-2^F^U-^B", "a|bcd\n"},
        {"too far forward stops at the end", "a|b\n", "M-9^F", "ab\n|"},
        {"too far back stops at the start", "a|b\n", "M-9^B", "|ab\n"},
        {"line start", "ab\ncd|e\n", "^A", "ab\n|cde\n"},
        {"line end", "a|bc\nd\n", "^E", "abc|\nd\n"},
        {"buffer start", "ab\nc|d\n", "M-<", "|ab\ncd\n"},
        {"buffer end", "a|b\ncd\n", "M->", "ab\ncd\n|"},
    });
}

TEST(Motion, ByLinesKeepsTheColumn)
{
    // The column aimed at outlives a short line: from column 4, ^N^N passes the end of x and
    // returns to column 4. ^E in between replaces it, so the next ^N aims at column 1. Where that
    // column falls inside a wide character, dot stops before it: the tab spans columns 1 to 7, so
    // aiming at 4 lands at 1.
    check({
        {"over a short line", "abcd|e\nx\nabcdef\n", "^N^N", "abcde\nx\nabcd|ef\n"},
        {"upward", "abcdef\nx\nabcd|e\n", "^P^P", "abcd|ef\nx\nabcde\n"},
        {"until another command", "abcd|e\nx\nabcdef\n", "^N^E^N", "abcde\nx\na|bcdef\n"},
        {"onto the tab that spans it", "abcd|e\na\tb\n", "^N", "abcde\na|\tb\n"},
        {"a control character is two wide", "abc|d\n\x01\x7Fx\n", "^N", "abcd\n\x01|\x7Fx\n"},
        {"an umlaut is one wide", "\x84\x94|x\nabcd\n", "^N", "\x84\x94x\nab|cd\n"},
        {"down past the last line", "a|b\nc\n", "M-5^N", "ab\nc\n|"},
        {"up no further than the first", "ab\ncd\ne|f\n", "^U-5^N", "a|b\ncd\nef\n"},
    });
}

TEST(Motion, FailsOnlyWhereThereIsNoStepToTake)
{
    EXPECT_EQ(Editor("a|\n").run("forward-character"), TRUE);
    // Character motion fails as soon as the count cannot be completed: one step is left before the
    // end of the buffer here, so 2 is refused.
    EXPECT_EQ(Editor("a|\n").run("2 forward-character"), FALSE);
    EXPECT_EQ(Editor("a|\n").run("2 backward-character"), FALSE);
    // Line motion succeeds if it moves at all. One step is possible here, and the rest of the
    // count is dropped without an error.
    EXPECT_EQ(Editor("a|\n").run("5 next-line"), TRUE);
    EXPECT_EQ(Editor("a\n|").run("next-line"), FALSE);
    EXPECT_EQ(Editor("a\n|").run("5 previous-line"), TRUE);
    EXPECT_EQ(Editor("a|\n").run("previous-line"), FALSE);
    // A number past the end leads to the end and succeeds, while 0 fails, and so does any number
    // tried here in an empty buffer.
    EXPECT_EQ(Editor("a|\n").run("9 goto-line"), TRUE);
    EXPECT_EQ(Editor("a|\n").run("0 goto-line"), FALSE);
    EXPECT_EQ(Editor("|").run("1 goto-line"), FALSE);
}

TEST(Motion, ToALineByItsNumber)
{
    // Normally dot goes to the start of the line, but straight after ^N it keeps the column of
    // that motion: from a|b, column 1, it arrives at e|f. A reply that is not wholly a number,
    // such as 1x, leaves dot where it was.
    check({
        {"asks for it", "|a\n", "M-G", "|a\n", "Line to GOTO:"},
        {"the reply", "a|\nb\nc\n", "M-G3^M", "a\nb\n|c\n"},
        {"the argument", "a\nb\nc|\n", "M-2M-G", "a\n|b\nc\n"},
        {"past the last line", "|a\n", "M-G7^M", "a\n|"},
        {"no number", "a\nb|\n", "M-G1x^M", "a\nb|\n", ""},
        {"an empty reply", "a\nb|\n", "M-G^M", "a\nb|\n", "[Aborted]"},
        {"after a line motion, at its column", "a|b\ncd\nef\n", "^NM-G3^M", "ab\ncd\ne|f\n"},
    });
}

TEST(Motion, ByPagesTakesDotToTheTopRow)
{
    const std::pair<std::string_view, std::string_view> top_rows[] = {
        {"^V", "22"},    {"M-2^V", "47"},      {"^V^V^Z", "22"}, {"M-2^V^U-^V", "24"},
        {"^N^F^Z", "1"}, {"^V^NM-0^V", "22"},  {"M-9^V", ""},    {"M-9^V^Z", "80"},
        {"^U-^Z", "24"}, {"^X2M-2^XW^V", "2"},
    };
    for (const auto& [keys, top_row] : top_rows) {
        Editor editor(numbered_lines(100));
        editor.press(keys);
        EXPECT_EQ(editor.row(0), top_row) << keys;
        EXPECT_EQ(editor.cursor(), std::pair(0, 0)) << keys;
    }
}

TEST(Motion, ByPagesAfterTypingIntoAnEmptyBufferStartsFromTheRealTopLine)
{
    Editor editor("");
    std::string typed;
    for (int number = 1; number <= 40; ++number)
        typed += std::to_string(number) + "^M";
    editor.host.type_ahead = true; // so that no redisplay sets the top line right on the way
    editor.press(typed + "M-<^V");
    editor.host.type_ahead = false;
    editor.press("^X=");
    EXPECT_TRUE(editor.message().starts_with("Line 22/42 ")) << editor.message();
}

TEST(Motion, BetweenDotAndMark)
{
    // The second ^X^X must lead back to the end of the buffer, which shows that the mark took over
    // dot's old place in the first.
    check({
        {"setting it", "a|b\n", "M-.", "a|b\n", "[Mark set]"},
        {"exchanging", "a|b\nc\n", "M-.M->^X^X", "a|b\nc\n"},
        {"and back", "a|b\nc\n", "M-.M->^X^X^X^X", "ab\nc\n|"},
        {"without one", "a|b\n", "^X^X", "a|b\n", "No mark in this window"},
    });
}

TEST(Motion, ToAColumnEndsAtOrPastIt)
{
    Editor editor("|a\tb\n");
    // The tab spans columns 1 to 7, so the first place at or past 5 is column 8, before b. This is
    // the opposite of ^N, which stops in front of the tab.
    editor.run("set $curcol 5");
    EXPECT_EQ(editor.text(), "a\t|b\n");
    // The line ends at column 9. A column beyond that fails, yet dot is left at the line end.
    EXPECT_EQ(editor.run("set $curcol 20"), FALSE);
    EXPECT_EQ(editor.text(), "a\tb|\n");
}

} // namespace
} // namespace test
