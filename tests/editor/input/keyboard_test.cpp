/*
 * Checks how typed bytes are put together into keys, and how a recorded run of keys is played
 * again, by the message or text that the editor shows afterwards.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace std::string_view_literals;

TEST(Keyboard, FoldsBytesAndPrefixesIntoKeys)
{
    // NUL and M-[ both give the FN prefix. A letter after ^X or M- is raised to upper case, but
    // after FN it is kept: ^Xf becomes ^XF, while NUL and s stay FNs.
    for (const auto& [keys, description] : {
             std::pair{"a"sv, "a Not Bound"},
             {"^A", "^A beginning-of-line"},
             {"M-a", "M-A apropos"},
             {"^Xf", "^XF set-fill-column"},
             {"^X^C", "^X^C exit-vexel"},
             {"M-^X", "M-^X Not Bound"},
             {"^X^[", "^X^[ Not Bound"},
             {"<Down>", "FNP next-line"},
             {"\0\x1F"sv, "FN^_ hunt-forward"},
             {"\0s"sv, "FNs previous-word"},
             {"M-[a", "FNa Not Bound"},
             {"M-\0C"sv, "M-FNC nop"},
             {"^X\0s"sv, "^XFNs Not Bound"},
             {"M-^E", "M-^E execute-procedure"},
         }) {
        Editor editor("");
        editor.press("^X?" + std::string(keys));
        EXPECT_EQ(editor.message(), std::string(": describe-key ") + description);
    }
}

TEST(Keyboard, LosesNoKeyByLookingAhead)
{
    Editor editor("");
    editor.host.type_ahead = true;
    editor.press("a\x84<Left>\xFF<Right>b");
    // The literal is split because b would otherwise be read as a further hex digit of \x84.
    EXPECT_EQ(editor.text(), "a\xFF\x84"
                             "b|\n");
}

TEST(KeyboardMacro, RecordsAndPlays)
{
    // In the abort case ^G is recorded after a and ends the recording. Then b is typed, and the
    // first playing gives a and meets the ^G, which cancels the other two: aba.
    check({
        {"starting", "|", "^X(", "|", "[Start macro]"},
        {"ending", "|", "^X(^X)", "|", "[End macro]"},
        {"a count of plays", "|", "^X(ab^X)M-2^Xe.", "ababab.|\n"},
        {"or none", "|", "^X(a^X)M-0^Xe^U-^Xe", "a|\n"},
        {"nothing recorded", "|", "M-3^Xex", "x|\n"},
        {"a new recording replaces the old", "|", "^X(abc^X)^X(d^X)^Xe", "abcdd|\n"},
        {"replies and extended keys", "|a.b.\n", "^X(^S.^[<Left>-^F^X)^Xe", "a-.b-.|\n"},
        {"an abort ends the recording, and every playing", "|", "^X(a^GbM-3^Xe", "aba|\n",
         "[Aborted]"},
        {"no recording within one", "|", "^X(^X(", "|", "%Macro already active"},
        {"nor playing", "|", "^X(a^Xe", "a|\n", "%Macro already active"},
        {"nothing to end", "|", "^X)", "|", "%Macro not active"},
    });
}

TEST(KeyboardMacro, StopsRecordingWhenFull)
{
    Editor editor("");
    editor.press("^X(" + std::string(254, 'a'));
    EXPECT_EQ(editor.host.bells, 0);
    // After 254 a's, b is the 255th key and the last one kept; c finds no room. $lastkey is 101,
    // the e that started the playing, not the b played last.
    editor.press("bc^A^K^Xe");
    EXPECT_EQ(editor.host.bells, 1);
    EXPECT_EQ(editor.text(), std::string(254, 'a') + "b|\n");
    EXPECT_EQ(editor.value("$lastkey"), "101");
}

} // namespace
} // namespace test
