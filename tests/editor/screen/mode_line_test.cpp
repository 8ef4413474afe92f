/*
 * Compares the mode line in row 23 of the 25-row screen with the expected modes, buffer name and
 * file name. It covers cutting at the right edge, updating when no text has changed, and the look
 * of a window that is not the current one.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

TEST(ModeLine, NamesTheModesTheBufferAndItsFile)
{
    const struct {
        std::string script;
        std::string start;
    } cases[] = {
        {"", "== Vexelquill 3.9 () == main =="},
        {"add-mode asave\nadd-mode wrap", "== Vexelquill 3.9 (WRAP ASAVE) == main =="},
        {"newline", "=* Vexelquill 3.9 () == main =="},
        {"newline\nunmark-buffer", "== Vexelquill 3.9 () == main =="},
        {"name-buffer \x84%s\nchange-file-name a%d",
         "== Vexelquill 3.9 () == \x84%s == File: a%d "},
        {"change-file-name " + std::string(50, 'f'),
         "== Vexelquill 3.9 () == main == File: " + std::string(41, 'f') + '$'},
        {"name-buffer \x01", "== Vexelquill 3.9 () == ^A " + std::string(52, '=') + '$'},
    };
    for (const auto& [script, start] : cases) {
        Editor editor("");
        editor.run(script);
        // Expected starts that already fill 80 cells, `$` included, get no padding.
        EXPECT_EQ(editor.row(23), start + std::string(80 - start.size(), '='));
    }
}

TEST(ModeLine, ShowsAnUnmarkedBufferAtOnce)
{
    Editor editor("");
    editor.press("xM-~");
    EXPECT_TRUE(editor.row(23).starts_with("== Vexelquill")) << editor.row(23);
}

TEST(ModeLine, OfAnotherWindowIsFilledWithBlanks)
{
    Editor editor("");
    // After the split the upper window is current, so row 23 belongs to the other one. Both show
    // the same buffer, so the `x` typed above marks this line as changed too.
    editor.press("^Xna.txt^M^X2x");
    EXPECT_EQ(editor.row(23), " * Vexelquill 3.9 ()    main    File: a.txt");
}

} // namespace
} // namespace test
