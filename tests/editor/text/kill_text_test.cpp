/*
 * Kills lines and yanks them back, to check when kills are gathered into one text, when a new one
 * begins, and that long texts come back whole.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

TEST(KillText, GathersKillsAndYanksThem)
{
    check({
        {"kills in a row are yanked together", "one |two\nthree\n", "^K^K^Y^Y",
         "one two\ntwo\n|three\n"},
        {"another command starts a new kill text", "|one\ntwo\n", "^K^N^K^Y", "\ntwo|\n"},
        {"so does an unbound key", "|one\ntwo\n", "^K^X^Q^K^Y", "\n|two\n"},
        {"a count yanks several copies", "|ab\n", "^KM-3^Y", "ababab|\n"},
        {"a negative count yanks nothing", "|ab\n", "^K^U-^Y", "|\n"},
        {"nothing killed, nothing yanked", "a|b\n", "^Y", "a|b\n"},
        {"the mark stays before the yanked text", "a|b\n", "^KM-.^Y^X^X", "a|b\n"},
        {"VIEW mode refuses", "|ab\n", "^K^XMview^M^Y", "|\n", "[Key illegal in VIEW mode]"},
    });
}

TEST(KillText, HoldsTextsThatEndAroundTheEdgeOfAChunk)
{
    // The lengths lie around 250 and 500. Since 250 is no multiple of 26, the running alphabet
    // shows a piece that is lost, doubled or out of place, and the second yank shows that the
    // first used nothing up.
    for (const int length : {249, 250, 251, 500, 501}) {
        std::string line;
        for (int i = 0; i < length; ++i)
            line += static_cast<char>('a' + i % 26);
        Editor editor("|" + line + "\n");
        editor.press("^K^Y^Y");
        EXPECT_EQ(editor.text(), line + line + "|\n") << length;
    }
}

} // namespace
} // namespace test
