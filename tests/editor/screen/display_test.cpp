/*
 * Checks which characters reach the screen rows and where the cursor stands, for tabs, control
 * characters, long lines and scrolling. Most tests compare a row with text worked out by hand. The
 * last one takes the editor's own full redraw as the standard and holds the partial updates
 * against it after thousands of random commands.
 */
#include "editor/screen/display.h"
#include "editor/state.h"
#include "tests/support/editor.h"

#include <random>

namespace test {
namespace {

using vexel::Force;

// The character in column c is the last digit of c, so a row shows by itself which columns it
// holds.
std::string digits(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('0' + i % 10);
    return text;
}

TEST(Display, ShowsEachCharacterByItsWidth)
{
    const struct {
        std::string line;
        std::string row;
        int cursor_column = 0;
    } cases[] = {
        {"a\tb\t\t|c", "a       b               c", 24},
        {"\x01\x1B\x7F\x84|z", "^A^[^?\x84z", 7},
        {digits(80), digits(80)},
        {digits(81), digits(79) + '$'},
        {digits(78) + "\t", digits(78)},
        {digits(78) + "\tx", digits(78) + " $"},
        {digits(79) + "\x01", digits(79) + '$'},
    };
    for (const auto& example : cases) {
        const Editor editor(example.line + '\n');
        EXPECT_EQ(editor.row(0), example.row);
        EXPECT_EQ(editor.cursor(), std::pair(0, example.cursor_column)) << example.row;
    }
}

TEST(Display, ShiftsTheCursorLineInSteps)
{
    const struct {
        int width;
        int column;
        int shift;
    } cases[] = {{80, 79, 73}, {80, 143, 73}, {80, 144, 137}, {45, 44, 42}, {45, 82, 79}};
    // The shift grows in steps: at width 80 it stays 73 up to column 143 and becomes 137, 64 more,
    // at 144. At width 45 the step is 37, from 42 to 79.
    const std::string line = digits(300);
    for (const auto& [width, column, shift] : cases) {
        SCOPED_TRACE(column);
        Editor editor(line + "\nshort\n");
        editor.run(std::to_string(width) + " change-screen-width");
        // Column `width - 2` is the last one the cursor reaches without a shift.
        editor.press("M-" + std::to_string(width - 2) + "^F");
        EXPECT_EQ(editor.cursor(), std::pair(0, width - 2));

        editor.press("^AM-" + std::to_string(column) + "^F");
        // The `$` at the left covers column `shift` itself, so the text starts one later. For
        // column 79 at width 80, columns 74 to 151 show between the two signs and the cursor
        // stands at 79 - 73 = 6.
        EXPECT_EQ(editor.row(0), '$' + line.substr(shift + 1, width - 2) + '$');
        EXPECT_EQ(editor.cursor(), std::pair(0, column - shift));

        // Leaving the line must bring it back to its unshifted form.
        editor.press("^N");
        EXPECT_EQ(editor.row(0), line.substr(0, width - 1) + '$');
    }
}

TEST(Display, AShiftedLineKeepsItsOwnTabStopsHoweverFarOut)
{
    Editor editor(digits(82) + "|\tx\n");
    // Shifted by 73, the row shows columns 74 to 81 after the `$`. The tab still runs to column 88
    // of the line, which is cell 15, and not to a stop counted from the screen's edge.
    EXPECT_EQ(editor.row(0), "$45678901      x");

    // Dot is in column 40000, which is 80 + 623 * 64 + 48.
    editor.set_text(std::string(5000, '\t') + "|x\ty\n");
    // The shift is 73 + 623 * 64 = 39945, which puts dot in cell 55.
    EXPECT_EQ(editor.row(0), '$' + std::string(54, ' ') + "x       y");
    EXPECT_EQ(editor.cursor(), std::pair(0, 55));
}

TEST(Display, CentresDotOnlyWhenItLeavesTheWindow)
{
    Editor editor(numbered_lines(40));
    editor.press("M-22^N");
    EXPECT_EQ(editor.row(0), "1");
    editor.press("^N");
    EXPECT_EQ(editor.row(11), "24");
    EXPECT_EQ(editor.cursor(), std::pair(11, 0));

    editor.set_text(numbered_lines(22));
    editor.press("M->");
    EXPECT_EQ(editor.cursor(), std::pair(22, 0));
}

TEST(Display, WaitsForTypeAheadAndMacrosUnlessForced)
{
    // Collects the distinct contents of the top row over the updates made while `keys` run.
    // `before` is typed ahead of the hook, so what it shows is not counted.
    const auto rows_seen = [](bool type_ahead, std::string_view before, std::string_view keys) {
        Editor editor("");
        editor.press(before);
        editor.host.type_ahead = type_ahead;
        std::set<std::string> seen;
        editor.host.on_show = [&] { seen.insert(editor.row(0)); };
        editor.press(keys);
        seen.erase("");
        return seen;
    };
    using Rows = std::set<std::string>;
    EXPECT_EQ(rows_seen(false, "", "abc"), (Rows{"a", "ab", "abc"}));
    EXPECT_EQ(rows_seen(true, "", "abc"), (Rows{"abc"}));
    EXPECT_EQ(rows_seen(true, "", "aM-xupdate-screen^Mbc"), (Rows{"a", "abc"}));
    // Two runs of the recorded macro insert `ab` twice, and the state between them must not be
    // shown.
    EXPECT_EQ(rows_seen(false, "^X(ab^X)^A^K", "M-2^Xe"), (Rows{"abab"}));
}

// Whole commands, so that none is left waiting for a reply.
constexpr std::string_view RANDOM_COMMANDS[] = {
    "a",          "word ",     "^I",         "^Q^A",       "M-30x",     "M-90y",       "^M",
    "^M",         "^J",        "^O",         "^C",         "^T",        "^D",          "^H",
    "M-40^D",     "^K",        "^K^K",       "^Y",         "M-.",       "^W",          "M-w",
    "^X^X",       "M-d",       "M-^H",       "M-u",        "M-c",       "^X^U",        "^X^O",
    "^X^T",       "M-2^X^D",   "M-2^X^E",    "M-q",        "^F",        "^B",          "^A",
    "^E",         "^E",        "^N",         "^N",         "^P",        "^P",          "M-9^N",
    "M-9^P",      "M-f",       "M-b",        "M-n",        "M-p",       "M-<",         "M->",
    "^V",         "^Z",        "M-7M-g",     "^Sword^[",   "^Rx^[",     "M-ra^[b^M^[", "^X2",
    "^X2",        "M-2^X2",    "^X0",        "^X1",        "^Xo",       "^Xp",         "^Xz",
    "M-2^X^Z",    "^X^N",      "M-5^X^P",    "M-^V",       "M-^Z",      "M-!",         "M-1M-!",
    "^L",         "^Xx",       "^Xx",        "^Xbother^M", "^X^B",      "^X^If^M",     "^Xmwrap^M",
    "^X^Mwrap^M", "^Xmover^M", "^X^Mover^M", "^XmRed^M",   "^Xmblue^M", "M-mgreen^M",  "M-12M-^S",
    "M-25M-^S",   "M-30M-^T",  "M-^T",       "^Xe",
};

TEST(Display, UpdatesAlwaysGiveWhatAFullRedrawWould)
{
    for (const bool type_ahead : {false, true}) {
        Editor editor(numbered_lines(60));
        editor.host.files["f"] = "one two\r\n\r\n\tthree\r\n";
        // Records a keyboard macro for the `^Xe` among the random commands to play.
        editor.press("^X(z^N^Ez^X)");
        editor.host.type_ahead = type_ahead;

        // A fixed seed gives the same commands in each run, so a reported step can be reproduced.
        std::mt19937 random(7);
        for (int step = 0; step < 6000; ++step) {
            std::string keys;
            for (auto commands = 1 + random() % 4; commands > 0; --commands)
                keys += RANDOM_COMMANDS[random() % std::size(RANDOM_COMMANDS)];
            if (step % 200 == 0) // keeps the text from dwindling or swelling
                editor.set_text(numbered_lines(step % 70));
            editor.press(keys);

            // Copies, because the forced update below overwrites the picture they are compared
            // with.
            const auto rows = editor.host.picture.rows;
            const auto cursor = editor.cursor();
            // Marks all rows and mode lines as out of date, so that the update cannot rely on what
            // it believes is already on the screen.
            for (vexel::WINDOW& window : vexel::all_windows())
                window.update_flags |= vexel::UPD_EVERY_ROW | vexel::UPD_MODE_LINE;
            vexel::update_display(Force::yes);
            // `HasFailure` also stops the run at a failure recorded inside the harness, while the
            // step and its keys can still be named.
            ASSERT_TRUE(rows == editor.host.picture.rows && cursor == editor.cursor() &&
                        !HasFailure())
                << "step " << step << ", keys " << keys << ", type-ahead " << type_ahead;
        }
    }
}

} // namespace
} // namespace test
