/*
 * Searches small texts forward and backward, by keys and by named commands, and compares where dot
 * ends up and what is reported. In a text '|' stands for dot, and in key strings ^S or ^R opens a
 * reply that ^[ ends. The pattern outlives its search: an empty reply, the hunt commands and the
 * next prompt take it up again, so several rows press two searches in one editor.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace std::string_literals;
using enum vexel::Status;

TEST(Search, MovesDotOverTheMatch)
{
    // A forward search leaves dot behind the match, a backward one at its start. In aaab the
    // pattern aab fails at place 0 only on its third character, so the search must go on at place
    // 1, inside what it has already compared.
    check({
        {"forward", "|xxabcxx\n", "^Sabc^[", "xxabc|xx\n", ""},
        {"backward", "xxabcxx|\n", "^Rabc^[", "xx|abcxx\n", ""},
        {"one that starts at dot", "ab|abab\n", "^Sab^[", "abab|ab\n"},
        {"one that ends at dot", "abab|ab\n", "^Rab^[", "ab|abab\n"},
        {"after a false start", "|aaab\n", "^Saab^[", "aaab|\n"},
        {"over a line end", "|ab\ncd\n", "^Sb^Mc^[", "ab\nc|d\n"},
        {"and back over one", "ab\ncd|\n", "^Rb^Mc^[", "a|b\ncd\n"},
        {"no character is special", "|abc a.*\n", "^Sa.*^[", "abc a.*|\n"},
        {"none behind dot", "a|b\n", "^Sa^[", "a|b\n", "Not found"},
        {"none in an empty buffer", "|", "^S^M^[", "|", "Not found"},
    });
}

TEST(Search, FoldsAsciiLettersUnlessExact)
{
    // Upper and lower case differ by 0x20 in ASCII, and so do [ (0x5B) and { (0x7B). Folding that
    // bit without checking for a letter would stop at the { in the last row.
    check({
        {"either way", "|aBC\n", "^SAbc^[", "aBC|\n"},
        {"not in EXACT mode", "|aB Ab\n", "^XMexact^M^SAb^[", "aB Ab|\n"},
        {"not umlauts", "|\x8E\x84\n", "^S\x84^[", "\x8E\x84|\n"},
        {"nor the letters' neighbours", "|{[\n", "^S[^[", "{[|\n"},
    });
}

// Long lines are looked through in groups of places, and the last group overlaps the one before.
TEST(Search, FindsAWordAtAnyPlaceInALineOfAnyLength)
{
    Editor editor("");
    for (int length = 0; length < 50; ++length) {
        for (int before = 0; before <= length; ++before) {
            // The padding is made of the word's own first and last letters, so comparing just
            // those gives false places. At length 49 the word is tried at 50 places in a line of
            // 53 characters.
            const std::string start = std::string(before, 'w') + "WorD";
            const std::string rest = std::string(length - before, 'd') + '\n';
            editor.set_text("|" + start + rest);
            ASSERT_EQ(editor.run("search-forward word"), vexel::TRUE) << start << rest;
            ASSERT_EQ(editor.text(), start + '|' + rest);
            ASSERT_EQ(editor.run("hunt-forward"), vexel::FALSE) << start << rest;
        }
    }
}

TEST(Search, Repeats)
{
    // A count that runs out keeps what it reached: 3 in a text with two a's leaves dot behind the
    // second and still reports failure.
    check({
        {"by a count", "|a a a\n", "M-2^Sa^[", "a a| a\n"},
        {"as far as it can", "|a a b\n", "M-3^Sa^[", "a a| b\n", "Not found"},
        {"once for 0", "|a a\n", "M-0^Sa^[", "a| a\n"},
        {"the other way for a negative count", "a a a|\n", "^U-2^Sa^[", "a |a a\n"},
        {"on an empty reply", "|a a a\n", "^Sa^[^S^[", "a a| a\n"},
        {"an aborted reply keeps the pattern", "|a b a\n", "^Sa^[^Sb^G^S^[", "a b a|\n"},
        {"by hunting", "|ab ab ab\n", "^Sab^[M-2M-Xhunt-forward^M", "ab ab ab|\n"},
        {"by hunting back", "ab |ab\n", "^Sab^[M-2M-Xhunt-backward^M", "|ab ab\n"},
        {"not without a pattern", "|a\n", "M-Xhunt-forward^M", "|a\n", "No pattern set"},
        {"an empty reply is then no error", "|a\n", "^S^[", "|a\n", ""},
    });
}

TEST(Search, NeverMatchesAcrossTheEndsOfTheBuffer)
{
    check({
        {"the last line's end matches", "a\n|b\n", "^Sb^M^[", "a\nb\n|"},
        {"also alone", "a\n|b\n", "^S^M^[", "a\nb\n|"},
        {"also from that end", "a\nb|\n", "^S^M^[", "a\nb\n|"},
        {"nothing after it does", "a\n|b\n", "^Sb^M^M^[", "a\n|b\n", "Not found"},
        {"nor the top", "a\n|b\n", "^Sb^M^Ma^[", "a\n|b\n", "Not found"},
        {"nor anything before the top", "a|\nb\n", "^R^Ma^[", "a|\nb\n", "Not found"},
        {"from the very end it begins at the top", "ab\nab\n|", "^Sa^[", "a|b\nab\n"},
        {"with no line end before that", "a\n|", "^S^Ma^[", "a\n|", "Not found"},
    });
}

TEST(Search, OffersTheOldPattern)
{
    const auto prompt_after = [](const std::string& pattern) {
        Editor editor("|");
        editor.press("^S" + pattern + "^[^S");
        return editor.message();
    };
    EXPECT_EQ(prompt_after(""), "Search []<META>:");
    EXPECT_EQ(prompt_after("5%^M^I^Q^?"), "Search [5%<NL>^I^?]<META>:");
    EXPECT_EQ(prompt_after(std::string(60, 'x')), "Search [" + std::string(60, 'x') + "]<META>:");
    // A pattern that is too long is cut and marked with $. A percent sign uses up twice the room,
    // so 31 of them are left where 61 x fit.
    EXPECT_EQ(prompt_after(std::string(99, 'x')), "Search [" + std::string(61, 'x') + "$]<META>:");
    EXPECT_EQ(prompt_after(std::string(99, '%')), "Search [" + std::string(31, '%') + "$]<META>:");
    check({{"backward", "|", "^Sab^[^R", "|", "Reverse search [ab]<META>:"}});
}

TEST(Search, KeepsTheTextOfTheLastSuccess)
{
    Editor editor("|Ab\nC aB\n");
    EXPECT_EQ(editor.run("search-forward \"ab\""), TRUE);
    // The first of the two hits, aB, moves dot, but the count as a whole fails and $match keeps
    // its text. The reverse search below starts behind aB.
    EXPECT_EQ(editor.run("2 hunt-forward"), FALSE);
    EXPECT_EQ(editor.value("$match"), "Ab");
    EXPECT_EQ(editor.run("search-reverse \"b~nc\""), TRUE);
    EXPECT_EQ(editor.value("$match"), "b\nC");
}

TEST(Search, TakesNulForACharacter)
{
    Editor editor("|a\0b\na\0c\na\0b\n"s);
    // Stepping over the first a keeps line one from matching. A pattern that ended at the NUL
    // would be a mere a, and would stop on the second line.
    editor.run("set $search $line\nforward-character\nhunt-forward");
    EXPECT_EQ(editor.text(), "a\0b\na\0c\na\0b|\n"s);
    editor.run("add-mode magic\nsearch-reverse \"a.c\"");
    EXPECT_EQ(editor.text(), "a\0b\n|a\0c\na\0b\n"s);
}

} // namespace
} // namespace test
