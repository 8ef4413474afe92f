/*
 * Checks how modes and colours are set by name, for the current buffer or globally for buffers
 * made later, and what VIEW forbids. Besides the screen it looks at the editor's own state, such
 * as the global colours and the buffer's changed flag.
 */
#include "tests/support/editor.h"

#include "editor/state.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace vexel;

TEST(Modes, AreAskedForByName)
{
    check({
        {"add", "|", "^XM", "|", "Mode to add:"},
        {"delete", "|", "^X^M", "|", "Mode to delete:"},
        {"add globally", "|", "M-M", "|", "Global mode to add:"},
        {"delete globally", "|", "M-^M", "|", "Global mode to delete:"},
        {"only a whole name will do", "|", "^XMwraps^M", "|", "No such mode!"},
    });
}

TEST(Modes, BelongToTheBufferOrToThoseToCome)
{
    Editor editor("|");
    editor.press("^XMmagic^M^XMSpell^M^XMWRAP^M^X^Mwrap^M");
    editor.press("M-Masave^MM-Mmagic^MM-^Mmagic^M");
    // Names are taken in any case. SPELL and MAGIC remain here, 4 + 64, and ASAVE alone is global,
    // 256; the global commands leave the current buffer as it is.
    EXPECT_EQ(editor.value("$cmode"), "68");
    EXPECT_EQ(editor.value("$gmode"), "256");
    EXPECT_THAT(editor.row(23), testing::HasSubstr("(SPELL MAGIC)"));
    EXPECT_EQ(editor.message(), "");
}

TEST(Modes, AColourWithACapitalIsTheForeground)
{
    Editor editor("|x\n");
    const auto attribute = [&] { return editor.host.picture.rows[0][0].attribute; };
    editor.press("^XMRed^M^X^MbLUE^M");
    EXPECT_EQ(attribute(), 0x14);

    editor.press("M-MGreen^MM-Mcyan^M");
    // The global colours are for later buffers, so the cell on screen keeps its attribute.
    EXPECT_EQ(attribute(), 0x14);
    EXPECT_EQ(global_foreground, GREEN);
    EXPECT_EQ(global_background, CYAN);
}

TEST(Modes, ViewRefusesEveryEditWithOneBeep)
{
    const std::string_view edits[] = {
        "x",
        " ",
        "}",
        "#",
        "^C",
        "^T",
        "^Q",
        "^I",
        "^M",
        "^J",
        "^O",
        "^D",
        "^H",
        "^K",
        "^W",
        "^X^D",
        "^X^E",
        "^X^T",
        "^X^O",
        "^X^L",
        "^X^U",
        "M-U",
        "M-L",
        "M-C",
        "M-D",
        "M-^H",
        "M-Q",
        "M-^W",
        "M-R",
        "M-^R",
        "M-Xinsert-string^Mx^[",
    };
    for (const std::string_view keys : edits) {
        SCOPED_TRACE(keys);
        Editor editor("one\n \t|two  \n\n");
        // Gives every key something to do: a region for ^W, and for the blank, the brace and the
        // hash the wrapping and unindenting that run before the character is inserted. Each such
        // path has to stop at VIEW without a second beep.
        editor.run("add-mode wrap\nadd-mode cmode\nadd-mode view\nset $fillcol 2\nset-mark");
        editor.press(keys);
        EXPECT_EQ(editor.text(), "one\n \t|two  \n\n");
        EXPECT_EQ(editor.message(), "[Key illegal in VIEW mode]");
        EXPECT_EQ(editor.host.bells, 1);
        EXPECT_FALSE(active_buffer->buffer_flags & BUF_CHANGED);
    }
}

} // namespace
} // namespace test
