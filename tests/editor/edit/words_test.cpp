/*
 * Checks motion over words, changes of their case, and kills in both directions. Letters and
 * digits make up a word, and anything else separates words. The tables give text before and after
 * with a bar at dot, while single runs check whether a command fails and whether the mode line
 * shows a change.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

TEST(Words, DotMovesToTheirStarts)
{
    // In a1_b the underscore parts two words, and the byte 0x84 parts b from x, so two steps from
    // the start end at x.
    check({
        {"forward over lines", "o|ne,\n two\n", "M-F", "one,\n |two\n"},
        {"only letters and digits belong", "|a1_b\x84x\n", "M-2M-F", "a1_b\x84|x\n"},
        {"back to this word's", "one tw|o\n", "M-B", "one |two\n"},
        {"back to the one before", "one two\n|three\n", "M-B", "one |two\nthree\n"},
        {"a negative count turns round", "a b c |d\n", "^U-2M-F^U-M-B", "a b |c d\n"},
        {"past the last", "|one\n", "M-F", "one\n|"},
        {"the first", "on|e\n", "M-B", "|one\n"},
    });
    EXPECT_EQ(Editor("|one\n").run("next-word"), FALSE);
    // Reaching the first word fails when it begins the buffer, though dot does move there. With a
    // blank in front of it the same motion succeeds.
    EXPECT_EQ(Editor("on|e\n").run("previous-word"), FALSE);
    EXPECT_EQ(Editor(" on|e\n").run("previous-word"), TRUE);
}

TEST(Words, ChangeCase)
{
    // Case changes from dot on, so ab stays in abC1D. A digit takes the place of the capital,
    // which makes 1ST into 1st.
    check({
        {"upper, from dot on", "ab|c1d e\n", "M-U", "abC1D| e\n"},
        {"lower, over lines", "| AB\nCD EF\n", "M-2M-L", " ab\ncd| EF\n"},
        {"capitals", "|hELLO wORLD 1ST\n", "M-3M-C", "Hello World 1st|\n"},
        {"more than there are", "|a\n", "M-2M-U", "A\n|"},
        {"a negative count", "a |b\n", "^U-M-U", "a |b\n"},
    });

    Editor editor("|ONE two\n");
    // Row 23 is the mode line. Raising a word that is already in capitals must not mark the buffer
    // as changed; the second word does change and must.
    const std::string unchanged = editor.row(23);
    editor.press("M-U");
    EXPECT_EQ(editor.row(23), unchanged);
    editor.press("M-U");
    EXPECT_NE(editor.row(23), unchanged);
    EXPECT_EQ(editor.row(0), "ONE TWO");
}

TEST(Words, AreKilledForward)
{
    // The kill runs on to the next word if just white space lies between, even across lines, but
    // stops before a comma. Asking for more words than there are moves dot to the end and kills
    // nothing.
    check({
        {"with the white space after them", "|one \t\n two\n", "M-D", "|two\n"},
        {"but not the punctuation", "a|, one, two\n", "M-D", "a|, two\n"},
        {"0 leaves the white space", "|one two\n", "M-0M-D", "| two\n"},
        {"several", "|a, b c\n", "M-2M-D^E^Y", "ca, b |\n"},
        {"the last", "one |two\n", "M-D", "one |\n"},
        {"more than there are kills none", "|a b\n", "M-3M-D", "a b\n|"},
    });
}

TEST(Words, AreKilledBackward)
{
    // Kills gather in the order they are made: c comes first, then b and its blank, so ^Y inserts
    // cb and a blank.
    check({
        {"without the blank before them", "one two|\n", "M-^H", "one |\n"},
        {"several, over lines", "a b,\nc |d\n", "M-2M-^?", "a |d\n"},
        {"gathering as they come", "a b c|\n", "M-^HM-^H^Y", "a cb |\n"},
        {"not the one that starts the buffer", "one|\n", "M-^H", "|one\n"},
        {"nor for a count of 0", "a b|\n", "M-0M-^H", "a b|\n"},
    });
}

} // namespace
} // namespace test
