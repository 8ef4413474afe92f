// The programs as a student meets them, in a real terminal.
#include "tests/exercises/cases.h"
#include "tests/support/tmux.h"

#include <gtest/gtest.h>

namespace test {
namespace {

class Terminal : public testing::Test {
protected:
    // Declared before tmux, which is built from it and, as the later member, is destroyed first.
    Sandbox sandbox;
    Tmux tmux{sandbox};
};

TEST_F(Terminal, UmlautsAreShownAndTyped)
{
    sandbox.write("größe", "A\n");
    tmux.enter("file_view");
    ASSERT_TRUE(tmux.shows("Welche Datei soll ich lesen?"));
    tmux.enter("größe");
    ASSERT_TRUE(tmux.shows("Binär oder als Text?"));
    tmux.enter("Binär");
    EXPECT_TRUE(tmux.shows("Text?Binär\n41 0A $"));

    tmux.enter("show_args zwölf€");
    EXPECT_TRUE(tmux.shows("1 : zwölf€\n"));
}

TEST_F(Terminal, TypedLinesReachTheFileAtOnceInCodePage437)
{
    tmux.enter("file_append");
    ASSERT_TRUE(tmux.shows("werden soll:"));
    tmux.enter("notes");
    ASSERT_TRUE(tmux.shows(" >>"));
    tmux.enter("Grüße, 5 €");
    // The euro sign is not in code page 437 and is stored as a question mark. The file is polled
    // while the program still waits for more lines, so text held back in a buffer would fail here.
    EXPECT_TRUE(tmux.eventually([&] { return sandbox.read("notes") == text("Grüße, 5 ?\n"); }));
}

TEST_F(Terminal, OneControlDEndsTheInput)
{
    tmux.enter("lines_reverse");
    ASSERT_TRUE(tmux.shows("0 >>"));
    tmux.enter("eins");
    ASSERT_TRUE(tmux.shows("1 >>"));
    tmux.press("C-d");
    EXPECT_TRUE(tmux.shows("\neins\n$"));
}

TEST_F(Terminal, ReturnReachesABinaryStreamAsCrLf)
{
    // char_stats prints no prompt, so the echoed word tells when typing may start. grep then drops
    // the codes with a count of zero, leaving 10 and 13.
    tmux.enter("echo ready; char_stats | grep -av ': 0$' | cut -c 1-10");
    ASSERT_TRUE(tmux.shows("\nready\n"));
    tmux.enter("");
    tmux.press("C-d");
    EXPECT_TRUE(tmux.shows("ASCII: 010\nASCII: 013\n"));
}

TEST_F(Terminal, ControlCharactersShowAsThePcsShapes)
{
    tmux.enter("xor_cipher");
    ASSERT_TRUE(tmux.shows("Buchstabe:"));
    tmux.enter("Z"); // turns the 'A' into an escape
    // 'A' ^ 'Z' is 0x1B. It must appear as an arrow, since a terminal that obeyed it would swallow
    // the characters after it.
    EXPECT_TRUE(tmux.shows("Verschlüsselt: ←652;vz2?#\nEntschlüsselt: Aloha, hey\n"));
}

} // namespace
} // namespace test
