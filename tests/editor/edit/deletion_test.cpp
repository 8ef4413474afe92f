/*
 * Checks the deleting and killing commands by the text they leave, with ^Y revealing what was
 * killed, and by the status they return to a script.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

TEST(Deletion, OfCharacters)
{
    // In the ^K^D^D row ^Y brings back only ab, as ^D without a count saves nothing. Later kills
    // go behind earlier ones even when deleting backward: d, then bc, gives dbc.
    check({
        {"forward over a line end", "a|b\ncd\n", "M-3^D", "a|d\n"},
        {"backward over one", "ab\n|cd\n", "^H^?", "a|cd\n"},
        {"a negative count turns round", "abc|def\n", "^U-2^D^U-^H", "a|ef\n"},
        {"too far back only moves dot", "ab|c\n", "M-3^H", "|abc\n"},
        {"the last line keeps its end", "ab|\n", "^D", "ab|\n"},
        {"only a count makes it a kill", "|ab\ncd\n", "^K^D^D^Y", "ab|d\n"},
        {"backward kills gather as they come", "abcd|\n", "M-1^HM-2^H^Y", "adbc|\n"},
    });
    EXPECT_EQ(Editor("ab|c\n").run("3 delete-previous-character"), FALSE);
    EXPECT_EQ(Editor("ab\n|").run("delete-next-character"), FALSE);
}

TEST(Deletion, ToTheEndOfTheLine)
{
    // Without a count, ^K takes the line end only when dot is already on it. A count too large for
    // the buffer fails before anything is killed.
    check({
        {"the text first", "a|b\nc\n", "^K", "a|\nc\n"},
        {"then the line end", "a|b\nc\n", "^K^K", "a|c\n"},
        {"0 kills back to the start", "ab|c\n", "M-0^K^E^Y", "cab|\n"},
        {"a count kills whole lines", "|a\nb\nc\n", "M-2^K^N^Y", "c\na\nb\n|\n"},
        {"down to the last", "|a\nb\n", "M-2^K", "|"},
        {"more than there are kills none", "|a\nb\n", "M-3^K", "|a\nb\n"},
        {"a negative count", "a|b\n", "^U-^K", "a|b\n", "neg kill"},
    });
    EXPECT_EQ(Editor("|a\nb\n").run("3 kill-to-end-of-line"), FALSE);
}

} // namespace
} // namespace test
