/*
 * Checks the search for a matching fence, both as a command, which moves dot or beeps, and in
 * CMODE, where typing a closing fence shows the partner for a moment.
 */
#include "tests/support/editor.h"

#include <algorithm>

namespace test {
namespace {

TEST(Fences, DotGoesToThePartner)
{
    check({
        {"forward over nested ones", "a|(b(c)d)e\n", "M-^F", "a(b(c)d|)e\n"},
        {"backward", "a[b[c]d|]e\n", "M-^F", "a|[b[c]d]e\n"},
        {"over lines and other kinds", "|{ (\n]\n}\n", "M-^F", "{ (\n]\n|}\n"},
        {"the first character of the buffer", "(a|)\n", "M-^F", "|(a)\n"},
    });
}

TEST(Fences, AScriptIsToldThatThePartnerWasFound)
{
    for (const auto& [before, after] : {std::pair{"|(a)\n", "(a|)\n"}, {"{\n|}\n", "|{\n}\n"}}) {
        Editor editor(before);
        EXPECT_EQ(editor.run("goto-matching-fence"), vexel::TRUE) << before;
        EXPECT_EQ(editor.text(), after);
        EXPECT_EQ(editor.host.bells, 0) << before;
    }
}

TEST(Fences, WithoutAPartnerBeepAndStay)
{
    for (const std::string_view text : {"(|a)\n", ")|(()\n", "()|)(\n", "()\n|"}) {
        Editor editor(text);
        EXPECT_EQ(editor.run("goto-matching-fence"), vexel::FALSE) << text;
        EXPECT_EQ(editor.text(), text);
        EXPECT_EQ(editor.host.bells, 1) << text;
    }
}

TEST(Fences, CModeShowsThePartnerOfATypedOne)
{
    Editor editor("(a[\n(b)|\n");
    editor.run("add-mode cmode\nset $tpause 7");
    std::vector<std::pair<int, int>> cursors;
    // Set only after the setup script, so that just the repaints caused by the typed fence are
    // recorded. The cursor must rest on the partner for exactly $tpause of them, 7, and then
    // return behind the fence.
    editor.host.on_show = [&] { cursors.push_back(editor.cursor()); };

    editor.press(")");
    EXPECT_EQ(std::ranges::count(cursors, std::pair(0, 0)), 7);
    EXPECT_EQ(editor.text(), "(a[\n(b))|\n");
    EXPECT_EQ(editor.cursor(), std::pair(1, 4));
}

TEST(Fences, CModeDoesNotLookAboveTheWindow)
{
    Editor editor("(\n|x\n");
    editor.run("add-mode cmode\nmove-window-down");
    // Checked at every repaint, since a window scrolled up to the partner and back would leave no
    // trace at the end. Unlike the command, typing does not beep here.
    editor.host.on_show = [&] { EXPECT_NE(editor.row(0), "("); };
    editor.press("^E)");
    EXPECT_EQ(editor.row(0), "x)");
    EXPECT_EQ(editor.host.bells, 0);
}

} // namespace
} // namespace test
