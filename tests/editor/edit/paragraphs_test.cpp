/*
 * Checks how paragraphs are moved over, filled and killed. An empty line or the start of an
 * indented one bounds a paragraph, and lines without a letter or digit get rows of their own
 * because they are treated differently from one command to the next. Most tests are tables of
 * text, keys and expected text, with a bar at dot; one fills random texts and compares what is
 * left once white space is taken out.
 */
#include "tests/support/editor.h"

#include <random>

namespace test {
namespace {

using enum vexel::Status;

TEST(Paragraphs, DotMovesToTheirEnds)
{
    // M-N stops at the end of the paragraph's last line, behind punctuation as in bb. while M-P
    // stops at the first letter, past an opening bracket. With no word left below dot, M-N goes
    // back to the end of the last paragraph that has one.
    check({
        {"an empty line ends one", "|aa\nbb.\n\ncc\n", "M-N", "aa\nbb.|\n\ncc\n"},
        {"so does an indented one", "|aa\n\tbb\ncc\n dd\n", "M-2M-N", "aa\n\tbb\ncc|\n dd\n"},
        {"from beyond the last", "aa\n\n--\n|", "M-N", "aa|\n\n--\n"},
        {"back to the first word", "aa\n\n(bb\nc|c\n", "M-P", "aa\n\n(|bb\ncc\n"},
        {"and on to the one before", "aa\n  bb\n |cc\n", "^U-M-N", "aa\n  |bb\n cc\n"},
        {"at the very start of the buffer", "aa\nb|b\n", "M-P", "|aa\nbb\n"},
        {"in an empty buffer", "|", "M-NM-P", "|"},
    });
}

// Where next-paragraph starts from decides which paragraph's end it finds.
TEST(Paragraphs, NextOneIsFoundFromAnyWordOrGap)
{
    // The results are those of a search that begins one character past dot. From |bb a letter of
    // the word is still ahead, so its own paragraph is found; from b|b, or from a word of one
    // letter, nothing is left of it and the next paragraph is taken.
    check({
        {"from the first word its own", "|aa bb\ncc\n\ndd\n", "M-N", "aa bb\ncc|\n\ndd\n"},
        {"from the last word its own", "aa\n|bb\n\ncc\n", "M-N", "aa\nbb|\n\ncc\n"},
        {"from the last letter the next", "aa\nb|b\n\ncc\n", "M-N", "aa\nbb\n\ncc|\n"},
        {"across one empty line", "aa|\n\nbb\ncc\n\ndd\n", "M-N", "aa\n\nbb\ncc|\n\ndd\n"},
        {"across two", "aa|\n\n\nbb\ncc\n\ndd\n", "M-N", "aa\n\n\nbb\ncc|\n\ndd\n"},
        {"from a one-letter one the next", "|a\n\nb\nc\n\nd\n", "M-N", "a\n\nb\nc|\n\nd\n"},
    });
}

TEST(Paragraphs, AreFilled)
{
    // With column 10, three four fits exactly, while one two three would need 13. Two blanks
    // follow a full stop, so a.  b cdef. would need 11 and breaks. A tab counts up to column 8,
    // which makes a tab and a b 11 wide. Dot ends on the line after the paragraph, and an empty
    // line is added if the buffer ends there. The last rows replace the column: a negative one
    // puts each word on its own line, 0 refuses to fill.
    check("set $fillcol 10",
          {
              {"long lines break", "|one two three four\n\nx\n", "M-Q",
               "one two\nthree four\n|\nx\n"},
              {"short ones join", "x\n\na  \nb|b\tc\n d\n", "M-Q", "x\n\na bb c\n| d\n"},
              {"a full stop gains a blank", "|a. b cdef. g.\n\n", "M-Q", "a.  b\ncdef.  g. \n|\n"},
              {"indentation stays and counts", "|    one two x\n\n", "M-Q", "    one\ntwo x\n|\n"},
              {"a tab as eight", "|\ta b\n\n", "M-Q", "\ta\nb\n|\n"},
              {"a first word that does not fit", "|  abcdefgh i\n\n", "M-Q", "  \nabcdefgh i\n|\n"},
              {"the last gains an empty line", "|a\nb\n", "M-Q", "a b\n|\n"},
              {"the one whose last line dot ends", "a b\nc|\n\nd\ne\n", "M-Q", "a b c\n|\nd\ne\n"},
              {"or whose last word it is on", "a b\n|c\n\nd\ne\n", "M-Q", "a b c\n|\nd\ne\n"},
              {"a word of one letter", "|a\n\nb\nc\n", "M-Q", "a\n|\nb\nc\n"},
              {"a line without a word in one", "a\n|--\nb\n\nc\n", "M-Q", "a -- b\n|\nc\n"},
              {"between two the next", "a\nb\n|\nc\nd\n", "M-Q", "a\nb\n\nc d\n|\n"},
              {"an indented line begins one", "a\nb\n|  c\nd\n", "M-Q", "a\nb\n  c d\n|\n"},
              {"from the end of the buffer the last", "a\nb\n|", "M-Q", "a b\n|\n"},
              {"or from a line after it", "a\n\nb\nc\n\n|\n", "M-Q", "a\n\nb c\n|\n\n"},
              {"an empty buffer", "|", "M-Q", "|"},
              {"one without a word", "- |-\n-\n", "M-Q", "- |-\n-\n"},
              {"the fill column is 1 unless given", "|", "^XF", "|", "[Fill column is 1]"},
              {"a negative one fits nothing", "|a b\n\n", "^U-^XFM-Q", "\na\nb\n|\n"},
              {"0 is none", "|a\nb\n", "M-0^XFM-Q", "|a\nb\n", "No fill column set"},
          });
}

TEST(Paragraphs, FillingChangesOnlyWhiteSpace)
{
    // Removes white space and the bar for dot, so that two texts compare equal when their
    // remaining characters are the same and in the same order.
    const auto visible = [](std::string text) {
        std::erase_if(text, [](char c) { return c <= ' ' || c == '|'; });
        return text;
    };
    const std::string pieces[] = {"a", "bcd", ".", "-", " ", "\t", "\n", std::string(300, 'w')};
    // Without a seed the generator yields the same sequence in each run, so a round that fails
    // will fail again.
    std::mt19937 random;
    for (int round = 0; round < 500; ++round) {
        // The pieces are put in front of this line end, so the text always ends with one. With a
        // count of 0 it is the whole text, a buffer without a word.
        std::string text = "\n";
        for (auto count = random() % 16; count > 0; --count)
            text.insert(0, pieces[random() % std::size(pieces)]);
        // One more than the size is a valid range here, as the bar may also stand behind the last
        // line end.
        text.insert(random() % (text.size() + 1), 1, '|');

        Editor editor(text);
        // The fill must succeed even for texts without a word, and the failing text is printed so
        // that it can be turned into a row of the table above.
        ASSERT_EQ(editor.run("set $fillcol 8\nfill-paragraph"), TRUE) << text;
        ASSERT_EQ(visible(editor.text()), visible(text));
    }
}

TEST(Paragraphs, AreKilled)
{
    // One empty line goes with the paragraph and a second one stays. Kills in a row gather: M-D
    // takes x and its blank, M-^W adds aa and two line ends, and ^Y brings back the whole. A ^A
    // between them starts the kill text afresh. A count larger than what is there takes the
    // paragraphs below and leaves xx above dot, while a negative count changes nothing.
    check({
        {"with one empty line", "x\n\naa\n|bb\n\n\ncc\n", "M-^W", "x\n\n|\ncc\n"},
        {"but nothing of the next one", "|aa\n\tbb\n", "M-^W", "|\tbb\n"},
        {"with their indentation", "x\n  |aa\n", "M-^W", "x\n|"},
        {"several as one kill", "|aa\n\nbb\n\ncc\n", "M-2M-^W^E^Y", "ccaa\n\nbb\n\n|\n"},
        {"which adds to the kill before", "|x aa\n\nbb\n", "M-DM-^W^Y", "x aa\n\n|bb\n"},
        {"and replaces an older one", "|x aa\n\nbb\n", "M-D^AM-^W^Y", "aa\n\n|bb\n"},
        {"the one whose last line dot ends", "one two\nthree|\n\nfour\n", "M-^W", "|four\n"},
        {"a word of one letter", "x\n\n|y\n\nz\n", "M-^W", "x\n\n|z\n"},
        {"a line without a word after one", "aa\n--|\n\nbb\n", "M-^W", "|--\n\nbb\n"},
        {"between two the next", "aa\n|\nbb\n", "M-^W", "aa\n\n|"},
        {"none after the end of the buffer", "aa\n|", "M-^W", "aa\n|"},
        {"a large count only those below", "xx\n\n|aa\n\nbb\n", "^U9M-^W^Y", "xx\n\naa\n\nbb\n|\n"},
        {"a negative count is refused", "aa\n\n|bb\n", "^U-M-^W", "aa\n\n|bb\n"},
        {"a buffer without a word stays", "-|-\n", "M-^W", "-|-\n"},
    });
}

} // namespace
} // namespace test
