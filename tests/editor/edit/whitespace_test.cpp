/*
 * Checks turning tabs into blanks and back, trimming blanks at line ends and deleting empty lines.
 * The tables also fix where dot and mark end up, since these commands change text around them and
 * move on to another line.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

TEST(Whitespace, TabsBecomeBlanks)
{
    // Stops are 8 columns apart: bc starts at 8 and d, after two more tabs, at 24. A negative
    // count starts with dot's line and works upward.
    check({
        {"each to its stop", "a\tbc|\t\td\nx\n", "^X^D", "a       bc              d\n|x\n"},
        {"a count goes down", "|\ta\n\tb\n\tc\n", "M-2^X^D", "        a\n        b\n|\tc\n"},
        {"or up", "\ta\n\tb\n|\tc\n", "^U-2^X^D", "|\ta\n        b\n        c\n"},
    });
}

TEST(Whitespace, BlanksBecomeTabs)
{
    // Here b stands in column 18, so tabs reach 8 and 16 and two blanks remain. A run becomes a
    // tab where it reaches a stop and has at least two blanks.
    check({
        {"up to each stop", "|a                 b\n", "^X^E", "a\t\t  b\n|"},
        {"a tab swallows the blanks before it", "|a  \tx\n", "^X^E", "a\tx\n|"},
        {"two blanks are enough", "|abcdef  x\n", "^X^E", "abcdef\tx\n|"},
        {"one is not", "|abcdefg x\n", "^X^E", "abcdefg x\n|"},
        {"nor a run that misses the stop", "|a   bcdefgh\n", "^X^E", "a   bcdefgh\n|"},
        {"nor one that ends the line", "|a       \n", "^X^E", "a       \n|"},
    });
}

TEST(Whitespace, IsTrimmedAfterDot)
{
    // Dot's column limits the lines below too: from column 2, four blanks are cut to two. A mark
    // in the cut part moves to the new line end. After trimming, dot is at column 1 on the short
    // line, and ^N starts from there, not from column 3.
    check({
        {"blanks and tabs", "|a b \t \n  \nc \n", "M-2^X^T", "a b\n\n|c \n"},
        {"those before dot stay", "a  |  \n", "^X^T", "a  \n|"},
        {"and before its column below", "ab|\n    \n", "M-2^X^T", "ab\n  \n|"},
        {"a mark among them", "a  | \n", "M-.^A^X^T^X^X", "a|\n"},
        {"the next line motion starts afresh", "abc|\nx\nabc\n", "^X^T^N", "abc\nx\na|bc\n"},
    });
}

TEST(Whitespace, EmptyLinesAreDeleted)
{
    // A line that holds a blank is not empty and ends the run.
    check({
        {"all around dot", "a\n\n|\n\nb\n", "^X^O", "a\n|b\n"},
        {"those below a line of text", "\n|a\n\n\n \nb\n", "^X^O", "\na\n| \nb\n"},
        {"one stays at the top", "|\n\n\na\n", "^X^O", "\n|a\n"},
        {"none at the bottom", "a\n\n\n|", "^X^O", "a\n|"},
        {"there are none", "a|b\nc\n", "^X^O", "a|b\nc\n"},
    });
}

} // namespace
} // namespace test
