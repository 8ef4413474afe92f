/*
 * Types the replace commands at an Editor and compares what they leave: the text, in which `|`
 * marks dot, the message and, in places, the bells rung. A row of a table holds a name, the text
 * before, the keys, the text after and, where given, the message. In the keys `^[` ends a reply,
 * `^M` is a line end and `^^` a caret. For a query, the keys after the second reply are the
 * answers, given one at each match.
 */
#include "tests/support/editor.h"

#include "platform/heap.h"

namespace test {
namespace {

using namespace std::string_literals;
using enum vexel::Status;

// Expected word for word, both after `?` and after a key that is no answer.
constexpr std::string_view HELP =
    "(Y)es, (N)o, (!)Do rest, (U)ndo last, (^G)Abort, (.)Abort back, (?)Help:";

TEST(Replace, ChangesTheMatchesAfterDot)
{
    // The scan goes on after the text put in, so `aa` becomes `aaaa` with 2 substitutions and the
    // command ends. In the row of empty replies, the count of 1 leaves a match for the second
    // command, which takes both texts from the first. In the last row `^Y` must still bring back
    // the `x` that `^K` took, so replacing may not touch the kill text.
    check({
        {"all of them", "cat |Cat\ncat x\n", "M-Rcat^[dog^[", "cat dog\ndog| x\n",
         "2 substitutions"},
        {"as many as the count", "|a a a\n", "M-2M-Ra^[b^[", "b b| a\n", "2 substitutions"},
        {"none for 0", "|a\n", "M-0M-Ra^[b^[", "|a\n", "0 substitutions"},
        {"not what it has put in", "|aa\n", "M-Ra^[aa^[", "aaaa|\n", "2 substitutions"},
        {"by nothing", "|bab\n", "M-Ra^[^[", "b|b\n", "1 substitutions"},
        {"empty replies keep both texts", "|a a\n", "M-1M-Ra^[b^[M-R^[^[", "b b|\n"},
        {"lines are split", "|a,b\n", "M-R,^[^M^[", "a\n|b\n"},
        {"and joined", "|a\nb\nc\n", "M-R^M^[ ^[", "a b c |\n", "3 substitutions"},
        {"the kill text stays", "|x\na\n", "^KM-Ra^[b^[^Y", "\nbx|\n"},
    });
}

TEST(Replace, AsksForBothTexts)
{
    // The rows that stop in mid-command find the prompt itself as the message, with the current
    // text in brackets. A faulty pattern is reported before the replacement is asked for. That row
    // turns MAGIC on, as `[` begins a class only there.
    check("set $search \"a\"\nset $replace \"b\"",
          {
              {"the pattern", "|a\n", "M-R", "|a\n", "Replace [a]<META>:"},
              {"for a query", "|a\n", "M-^R", "|a\n", "Query replace [a]<META>:"},
              {"the replacement", "|a\n", "M-R^[", "|a\n", "with [b]<META>:"},
              {"which can be aborted", "|a\n", "M-R^[^G", "|a\n", "[Aborted]"},
              {"not for a negative count", "|a\n", "^U-M-R", "|a\n", "Arg: -1"},
              {"nor after a faulty pattern", "|a\n", "^XMmagic^MM-R[^[", "|a\n",
               "%Character class not ended"},
          });
}

TEST(Replace, StopsAtTheEndOfTheBuffer)
{
    // `[^x]` matches a line end too. On the last line the replacement goes in but the line end
    // stays, and it must not be matched again: `ab` takes `y` for `a`, for `b` and for the line
    // end, which makes `yyy` and 3 substitutions.
    check("add-mode magic",
          {
              {"started there", "a\n|", "M-Ra^[b^[", "a\n|", "0 substitutions"},
              {"brought there", "a\n|a\n", "M-Ra[^^x]^[^[", "a\n|", "1 substitutions"},
              {"by a match of two lines", "a\nb\n|a\nb\n", "M-Ra^Mb^M^[^[", "a\nb\n|"},
              {"by a skipped match", "a\n|b\n", "M-^R$^[;^[n", "a\nb\n|", "0 substitutions"},
              {"the last line keeps its end", "|ab\n", "M-Rb^M^[c^[", "ac|\n", "1 substitutions"},
              {"though it matches", "|a\nb\n", "M-R^M^[;^[", "a;b;|\n", "2 substitutions"},
              {"once", "|ab\n", "M-R[^^x]^[y^[", "yyy|\n", "3 substitutions"},
          });
}

TEST(Replace, TakesAnEmptyMatchOnce)
{
    // After an empty match the scan must move on, or it would find the same one for ever. An empty
    // match right behind another match is not taken: in `axxb`, `x*` matches before `a`, then
    // `xx`, then at the line's end, but not between `xx` and `b`, which gives `-a-b-`.
    check("add-mode magic",
          {
              {"every line's end", "|a\n\nb\n", "M-R$^[;^[", "a;\n;\nb;|\n", "3 substitutions"},
              {"every line's start", "|a\n\nb\n", "M-R^^^[>^[", ">a\n>\n>|b\n"},
              {"every empty line", "|\na\n\n", "M-R^^$^[-^[", "-\na\n-|\n"},
              {"replaced by a line end", "|a\nb\n", "M-R$^[^M^[", "a\n\nb\n|\n"},
              {"replaced by nothing", "|ab\n", "M-Rx*^[^[", "ab|\n", "3 substitutions"},
              {"not right after another match", "|axxb\n", "M-Rx*^[-^[", "-a-b-|\n"},
          });
}

TEST(Replace, CountsTrulyInALargeBuffer)
{
    // More matches than 16 bits can count: a counter of that size would wrap round and report
    // 4464.
    Editor editor(numbered_lines(70'000));
    editor.press("^XMmagic^MM-R$^[;^[");
    EXPECT_EQ(editor.message(), "70000 substitutions");
}

TEST(Replace, SaysWhenMemoryRunsOut)
{
    Editor editor("|a\n");
    // The gate closes only once the editor has its text, so that just the command is refused
    // memory. The line end in the replacement is what needs it here: putting `b` for `a` works
    // under the same gate in the last test.
    platform::heap::allocation_gate = [](std::size_t) { return false; };
    editor.press("M-Ra^[b^Mc^[");
    EXPECT_EQ(editor.message(), "%Out of memory while inserting");
}

TEST(QueryReplace, DoesAsItIsAnswered)
{
    // A count limits the matches asked about, not those replaced: with 2, `ny` skips one, replaces
    // one and leaves the third. A skip moves on by one character, so in `aaa` the next `aa`
    // overlaps the skipped one. Abort back keeps the replacements and returns to where the command
    // began, even when that line has since grown or been split. The `%` must come through the
    // message unchanged.
    check("set $search \"a\"\nset $replace \"<%>\"",
          {
              {"asks at the match", "|x a\n", "M-^R^[^[", "x |a\n", "Replace 'a' with '<%>'?"},
              {"yes and no", "|a a a\n", "M-^R^[^[yn ", "<%> a <%>|\n", "2 substitutions"},
              {"the rest", "|a a a\n", "M-^R^[^[n!", "a <%> <%>|\n", "2 substitutions"},
              {"skipped ones use up the count", "|a a a\n", "M-2M-^R^[^[ny", "a <%>| a\n",
               "1 substitutions"},
              {"no goes on inside the match", "|aaa\n", "M-^Raa^[^[ny", "a<%>|\n"},
              {"abort here", "|a a\n", "M-^R^[^[y^G", "<%> |a\n", "Aborted!"},
              {"abort back", "x| a a a\n", "M-^R^[^[yy.", "x| <%> <%> a\n", "Aborted!"},
              {"back to a line that has outgrown its room", "x| a a\n",
               "M-^R^[12345678901234567890^[y.", "x| 12345678901234567890 a\n"},
              {"or has been split", "x| a a\n", "M-^R^[^M^[y.", "x| \n a\n"},
          });
}

// Whether the command has ended shows in what becomes of the next key: `!` or `.` is then typed
// into the text, as in `a!`. In the row that gives `aXX`, skipping at `a` leaves dot before the
// line end, which `.*` and a newline match by themselves, and then the last line is replaced as
// well.
TEST(QueryReplace, ScansOnFromASkippedMatchAtTheEnd)
{
    // A replacement of the last line's end ends the command, and so does any match on the last
    // line of a pattern that ends with a newline. Any other skip moves one character on.
    check("add-mode magic",
          {
              {"not for a newline on the last line", "|a\n", "M-^R.*^M^[X^[n!", "a!|\n"},
              {"nor after a replacement above it", "|\na\n", "M-^R.*^M^[9^[yn!", "9a!|\n"},
              {"which ends it when replaced too", "|a\n", "M-^R.*^M^[X^[y!", "X!|\n"},
              {"nor for its count", "|a\n", "M-2M-^R.*^M^[X^[n!", "a!|\n"},
              {"nor to abort back", "|a\n", "M-^R.*^M^[X^[n.", "a.|\n"},
              {"nor to undo", "|b\na\n", "M-^R.*^M^[X^[ynu", "Xau|\n"},
              {"but for one above it", "|a\nb\n", "M-^R.*^M^[X^[n!", "aXX|\n", "2 substitutions"},
              {"to replace the rest", "|a\n", "M-^R.*[^^x]^[X^[n!", "aX|\n", "1 substitutions"},
              {"or the next", "|a\n", "M-^R.*[^^x]^[X^[ny", "aX|\n", "1 substitutions"},
              {"or abort back", "|a\n", "M-^R.*[^^x]^[X^[n.", "|a\n", "Aborted!"},
              {"up to the end", "|a\nb\n", "M-^R.*[^^x]^[X^[nnnn", "a\nb\n|", "0 substitutions"},
              {"within the count", "|a\n", "M-2M-^R.*[^^x]^[X^[n!", "aX|\n", "1 substitutions"},
              {"and undo what came before", "|b\na\n", "M-^R.*[^^x]^[X^[ynuy!", "XX|\n",
               "2 substitutions"},
          });
}

TEST(QueryReplace, BeepsAtWhatIsNoAnswer)
{
    // Capital `Y` is no answer, whatever the help shows. An undo with nothing to take back beeps
    // and asks again, and only one replacement is kept: in `yuu` the first `u` restores it and the
    // second beeps.
    const std::tuple<std::string, std::string_view, int> cases[] = {
        {"?", HELP, 0},
        {"Y", HELP, 1},
        {"?u", "Replace 'a' with 'b'?", 1},
        {"yuu", "Replace 'a' with 'b'?", 1},
    };
    for (const auto& [keys, message, bells] : cases) {
        Editor editor("|a a\n");
        editor.press("M-^Ra^[b^[" + keys);
        EXPECT_EQ(editor.text(), "|a a\n") << keys;
        EXPECT_EQ(editor.message(), message) << keys;
        EXPECT_EQ(editor.host.bells, bells) << keys;
    }
    // An aborted query makes the command return FALSE.
    EXPECT_EQ(Editor("|a\n").run("query-replace-string \"a\" \"b\"", "^G"), FALSE);
}

TEST(QueryReplace, UndoesTheLastReplacement)
{
    // Undo puts back the text that matched, here `Abb`, not the pattern, and returns to that match
    // even past skipped ones. It also takes the replacement off the count: `yuny` replaces,
    // undoes, skips and replaces, and reports 1.
    check("add-mode magic",
          {
              {"with the text that matched", "|a Abb a\n", "M-^Rab*^[x^[yyu", "x |Abb a\n"},
              {"past skipped matches", "|a\na\na\n", "M-^Ra^[x^[ynu", "|a\na\na\n"},
              {"and asks again", "|a a\n", "M-^Ra^[x^[yuny", "a x|\n", "1 substitutions"},
              {"for all the rest too", "|a a\n", "M-^Ra^[x^[yu!", "x x|\n", "2 substitutions"},
              {"line ends on both sides", "|a\nb a\nb\n", "M-^Ra^Mb^[^Mx^M^[yu", "|a\nb a\nb\n"},
              {"an empty match", "|a\nb\n", "M-^R$^[;^[yuyy", "a;\nb;|\n", "2 substitutions"},
              {"without losing a match on the last line", "|a\na\n", "M-^Ra^M^[x^[yuyy", "xx|\n",
               "2 substitutions"},
          });

    // The matched text may hold a null character, so undo must restore it by its length. The `s`
    // suffix keeps the whole literal, which would otherwise end at the null.
    Editor editor("|a\0b a-b\n"s);
    editor.press("^XMmagic^MM-^Ra.b^[x^[yuny");
    EXPECT_EQ(editor.text(), "a\0b x|\n"s);
}

TEST(QueryReplace, CannotUndoWhatItHadNoMemoryToKeep)
{
    Editor editor("|a a\n");
    platform::heap::allocation_gate = [](std::size_t) { return false; };
    // The replacement itself goes through without new memory, but the matched text cannot be kept.
    // So `u` beeps, the first `b` stays, and dot remains at the second match.
    editor.press("M-^Ra^[b^[yu");
    EXPECT_EQ(editor.text(), "b |a\n");
    EXPECT_EQ(editor.host.bells, 1);
}

} // namespace
} // namespace test
