/*
 * Checks the commands that work on the text between mark and dot: killing, copying, changing case
 * and counting words. M-. sets the mark and a motion then moves dot away, so the tables try both
 * orders of the two. What was killed or copied is made visible by yanking it back with ^Y.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

TEST(Regions, AreKilledAndCopied)
{
    // A ^W straight after M-W adds to the copied text, so a and its line end come back twice. With
    // M-. in between, a new copy replaces the old text, even by nothing.
    check({
        {"mark before dot", "ab|c\nd\nef\n", "M-.M-5^F^W", "ab|f\n"},
        {"mark after dot", "abc\nd\ne|f\n", "M-.M-5^B^W^E^Y", "abfc\nd\ne|\n"},
        {"within a line", "abc|d\n", "M-.^B^B^W", "a|d\n"},
        {"to the end of the buffer", "a\nb\n|", "M-.^P^W", "a\n|"},
        {"a copy changes nothing", "|a\nb\n", "M-.^NM-W", "a\n|b\n", "[region copied]"},
        {"a kill adds to a copy", "|a\nb\n", "M-.^NM-W^W^Y", "a\na\n|b\n"},
        {"an empty copy empties the kill text", "|ab\n", "^KM-.M-W^Y", "|\n"},
        {"VIEW mode allows a copy", "|a\n", "^XMview^MM-.^FM-W^X^Mview^M^Y", "aa|\n"},
    });
}

TEST(Regions, ChangeTheCaseOfAsciiLetters)
{
    // The brackets come right after z and Z in ASCII, and the bytes above 0x7F are letters in some
    // character sets; none of them may change.
    check({
        {"upper", "a|b{\x84\nzd\n", "M-.M-5^F^X^U", "aB{\x84\nZ|d\n"},
        {"lower", "AB[\x8E\nZ|D\n", "M-.M-5^B^X^L", "A|b[\x8E\nzD\n"},
    });
}

TEST(Regions, NeedAMark)
{
    for (const auto* command :
         {"kill-region", "copy-region", "case-region-lower", "case-region-upper", "count-words"}) {
        Editor editor("a|b\n");
        EXPECT_EQ(editor.run(command), vexel::FALSE) << command;
        EXPECT_EQ(editor.message(), "No mark set in this window") << command;
    }
}

std::string counts_for(const std::string& region)
{
    // An x on either side shows that the count stops at the region's ends. Dot starts before the
    // last x and is marked there, then goes to the start and over the first x.
    Editor editor("x" + region + "|x\n");
    editor.press("M-.M-<^FM-^C");
    return editor.message();
}

TEST(Regions, HaveTheirWordsCounted)
{
    EXPECT_EQ(counts_for("hello world"), "Words 2 Chars 11 Lines 1 Avg chars/word 5.50");
    // An underscore separates words, so a, 1 and b are three, and 7 / 3 gives 2.33. Lines are the
    // line ends plus one.
    EXPECT_EQ(counts_for("a_1\nb\n\n"), "Words 3 Chars 7 Lines 4 Avg chars/word 2.33");
    // No words must give an average of 0.00 rather than a division by zero.
    EXPECT_EQ(counts_for("--"), "Words 0 Chars 2 Lines 1 Avg chars/word 0.00");
    EXPECT_EQ(counts_for("a" + std::string(70'000, '\n')),
              "Words 1 Chars 70001 Lines 70001 Avg chars/word 70001.00");
}

} // namespace
} // namespace test
