/*
 * Sends keystrokes to an editor and compares the screen it draws with a row-by-row shorthand.
 * check_layouts builds a new editor for each case, sets the screen size, sends the keys that the
 * cases share and then the case's own, so no state passes from one case to the next. rows_of turns
 * the resulting picture into the shorthand. Tests that need named commands, buffers or variables
 * work on an Editor directly.
 */
#include "platform/heap.h"
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

// One word a row: '|' is the cursor, "." a blank row, "==" the active window's mode line and "--"
// another's.
std::string rows_of(const Editor& editor)
{
    std::string words;
    // The bound leaves out the last row, which belongs to no window: a screen of 13 rows gives 12
    // words, such as 11 lines of text and a mode line.
    for (int number = 0; number + 1 < std::ssize(editor.host.picture.rows); ++number) {
        std::string row = editor.row(number);
        // A mode line is known by the program's name in it, and its first character tells whether
        // its window is the active one.
        if (row.find("Vexelquill") != std::string::npos)
            row = row.front() == '=' ? "==" : "--";
        // Only the row of the cursor is marked; its column is not checked here.
        words += (editor.cursor().first == number ? " |" : " ") + (row.empty() ? "." : row);
    }
    return words.substr(1);
}

// An empty complaint means that the message line must be empty, so an unexpected message fails the
// case too.
struct Layout {
    std::string_view name;
    std::string_view keys;
    std::string_view rows;
    std::string_view complaint = {};
};

// On a screen of 13 rows, with 30 numbered lines.
void check_layouts(std::string_view first_keys, std::initializer_list<Layout> layouts)
{
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        Editor editor(numbered_lines(30));
        editor.press("M-13M-^S");
        editor.press(first_keys);
        editor.press(layout.keys);
        EXPECT_EQ(rows_of(editor), layout.rows);
        // What starts with "Arg:" is the echo of a numeric argument, not a complaint, and counts
        // as no message.
        EXPECT_EQ(editor.message().starts_with("Arg:") ? "" : editor.message(), layout.complaint);
    }
}

constexpr std::string_view ONE = "|1 2 3 4 5 6 7 8 9 10 11 ==";
constexpr std::string_view MAKE_TWO = "^X2^XoM-20M-g";
constexpr std::string_view TWO = "1 2 3 4 5 -- 18 19 |20 21 22 ==";

TEST(Windows, Split)
{
    check_layouts("",
                  {
                      {"dot in the upper half", "^X2", "|1 2 3 4 5 == 1 2 3 4 5 --"},
                      {"dot where the mode line goes", "M-5^N^X2", "2 3 4 5 |6 == 2 3 4 5 6 --"},
                      {"dot in the lower half", "M-6^N^X2", "7 8 9 10 11 -- |7 8 9 10 11 =="},
                      {"1 keeps the upper", "M-8^NM-1^X2", "7 8 |9 10 11 == 7 8 9 10 11 --"},
                      {"2 keeps the lower", "M-2^X2", "1 2 3 4 5 -- |1 2 3 4 5 =="},
                      {"the lower gets the odd row", "M-6M-^S^X2", "|1 == 1 2 --"},
                      {"three rows are enough", "M-5M-^S^X2", "|1 == 1 --"},
                      {"two are not", "^X2^X2^X2", "|1 2 == 1 2 -- 1 2 3 4 5 --",
                       "Cannot split a 2 line window"},
                  });

    Editor editor("");
    // The gate closes only after the editor has been built, so that the refusal meets the split
    // and not the set-up.
    platform::heap::allocation_gate = [](std::size_t) { return false; };
    editor.press("^X2");
    EXPECT_EQ(editor.message(), "Cannot allocate WINDOW block");
}

TEST(Windows, AreChosenByOrderOrNumber)
{
    // The three layouts show the same text and differ only in which window is active. Numbers 1 to
    // 3 count from the top and -1 to -3 from the bottom; for ^Xp the sign is reversed, so that its
    // 1 is the bottom window.
    const std::string_view top = "|1 2 == 1 2 -- 1 2 3 4 5 --";
    const std::string_view middle = "1 2 -- |1 2 == 1 2 3 4 5 --";
    const std::string_view bottom = "1 2 -- 1 2 -- |1 2 3 4 5 ==";
    check_layouts("^X2^X2", {
                                {"next", "^Xo", middle},
                                {"next wraps", "^Xo^Xo^Xo", top},
                                {"previous wraps", "^Xp", bottom},
                                {"previous", "^Xp^Xp", middle},
                                {"from the top", "M-2^Xo", middle},
                                {"from the bottom", "^U-^Xo", bottom},
                                {"previous counts from the bottom", "M-1^Xp", bottom},
                                {"zero", "M-0^Xo", top, "Window number out of range"},
                                {"too high", "M-4^Xo", top, "Window number out of range"},
                                {"too low", "M--4^Xo", top, "Window number out of range"},
                            });
}

TEST(Windows, AreDeleted)
{
    check_layouts(
        MAKE_TWO,
        {
            {"the one above takes the rows", "^X0", ONE},
            {"or the one below the top one", "^Xo^X0", "18 19 |20 21 22 23 24 25 26 27 28 =="},
            {"the last one stays", "^X0^X0", ONE, "Can not delete this window"},
            {"the only one left keeps its rows", "^X1", "12 13 14 15 16 17 18 19 |20 21 22 =="},
        });
}

TEST(Windows, ChangeSizeWhileTheirTextStandsStill)
{
    // A line that stays visible keeps its screen row. When the bottom window grows by 4 it starts
    // at 14 instead of 18, and 20 has not moved. Four is also the limit, since the neighbour has
    // five rows and must keep one.
    check_layouts(MAKE_TWO,
                  {
                      {"the bottom one grows", "M-4^Xz", "1 -- 14 15 16 17 18 19 |20 21 22 =="},
                      {"and shrinks", "M-2^X^Z", "1 2 3 4 5 6 7 -- |20 21 22 =="},
                      {"the top one grows", "^Xo^Xz", "|1 2 3 4 5 6 == 19 20 21 22 --"},
                      {"and shrinks", "^Xo^U-^Xz", "|1 2 3 4 == 17 18 19 20 21 22 --"},
                      {"to a given size", "M-3^Xw", "1 2 3 4 5 6 7 -- |20 21 22 =="},
                      {"which must be given", "^Xw", TWO},
                      {"the neighbour keeps a row", "M-5^Xz", TWO, "Impossible change"},
                      {"so does the window", "M-0^Xw", TWO, "Impossible change"},
                      {"one alone cannot", "^X0^Xz", ONE, "Only one window"},
                  });
}

TEST(Windows, ScrollOverTheirText)
{
    // Scrolling moves the text and touches the dot only when it would leave the window: three
    // lines up show 15 to 19, so the dot goes from 20 to 17, the middle. The paging case shows a
    // page of three lines in a window of five: 1 + 3 + 3 - 3 = 4.
    check_layouts(
        MAKE_TWO,
        {
            {"dot stays while it is in sight", "M-2^X^N", "1 2 3 4 5 -- |20 21 22 23 24 =="},
            {"and else goes to the middle", "M-3^X^P", "1 2 3 4 5 -- 15 16 |17 18 19 =="},
            {"up to the first line", "M-99^X^P", "1 2 3 4 5 -- 1 2 |3 4 5 =="},
            {"down past the last", "M-99^X^N", "1 2 3 4 5 -- |. . . . . =="},
            {"the next window pages", "M-^VM-^VM-^Z", "4 5 6 7 8 -- 18 19 |20 21 22 =="},
        });
}

TEST(Windows, PutDotOnAChosenRow)
{
    const std::string_view first = "1 2 3 4 5 -- |20 21 22 23 24 ==";
    const std::string_view last = "1 2 3 4 5 -- 16 17 18 19 |20 ==";
    // 257 is 0x101, whose low byte is 1, hence the first row. The last two cases differ only in
    // the argument to ^L: with one, the dot is centred again; without, it stays on its row.
    check_layouts(MAKE_TWO, {
                                {"from the top", "M-1M-!", first},
                                {"from the bottom", "^U-M-!", last},
                                {"no lower than the last", "M-100M-!", last},
                                {"no higher than the first", "M--100M-!", first},
                                {"only the low byte counts", "M-257M-!", first},
                                {"the middle by default", "M-1M-!M-!", TWO},
                                {"as for a redraw with an argument", "M-1M-!M-1^L", TWO},
                                {"but not without", "M-1M-!^L", first},
                            });
}

TEST(Windows, ARememberedWindowIsRestoredOnlyWhileItExists)
{
    Editor editor("");
    EXPECT_EQ(editor.run("restore-window"), FALSE);
    editor.run("split-current-window\nnext-window\nsave-window\nnext-window");
    EXPECT_EQ(editor.run("restore-window"), TRUE);
    // Row 12 is the first of the lower window, below 11 rows of text and a mode line.
    EXPECT_EQ(editor.cursor().first, 12);

    // The new window is likely to get the memory of the deleted one.
    EXPECT_EQ(editor.run("delete-window\nsplit-current-window\nrestore-window"), FALSE);
    EXPECT_EQ(editor.message(), "[No such window exists]");
}

TEST(Windows, TheMostNegativeCountIsAnOrdinaryOne)
{
    // In 16 bits the negative of -32768 is -32768 again, so a command that reverses its direction
    // by negating the count would go the wrong way. Moving down by it must therefore reach the
    // first line, and moving up the end.
    check_layouts(MAKE_TWO,
                  {
                      {"grow", "M--32768^Xz", TWO, "Impossible change"},
                      {"shrink", "M--32768^X^Z", TWO, "Impossible change"},
                      {"move down", "M--32768^X^N", "1 2 3 4 5 -- 1 2 |3 4 5 =="},
                      {"move up", "M--32768^X^P", "1 2 3 4 5 -- |. . . . . =="},
                      {"previous window", "M--32768^Xp", TWO, "Window number out of range"},
                  });
    // The same count for movements in the text: each runs to the end of the buffer that lies
    // opposite to its name. Deleting backwards by it removes what follows the dot.
    check({
        {"next line", "a\n|b\nc\n", "M--32768^N", "|a\nb\nc\n"},
        {"previous line", "a\n|b\nc\n", "M--32768^P", "a\nb\nc\n|"},
        {"forward", "a\n|b\nc\n", "M--32768^F", "|a\nb\nc\n"},
        {"backward", "a\n|b\nc\n", "M--32768^B", "a\nb\nc\n|"},
        {"next page", "a\n|b\nc\n", "M--32768^V", "|a\nb\nc\n"},
        {"previous page", "a\n|b\nc\n", "M--32768^Z", "a\nb\nc\n|"},
        {"next word", "a\n|b\nc\n", "M--32768M-f", "|a\nb\nc\n"},
        {"previous word", "a\n|b\nc\n", "M--32768M-b", "a\nb\nc\n|"},
        {"delete previous", "a\n|b\nc\n", "M--32768^H", "a\n|"},
    });
}

TEST(ScreenSize, TheWindowsAreFittedToIt)
{
    check_layouts(
        MAKE_TWO,
        {
            {"the bottom one takes new rows", "M-15M-^S", "1 2 3 4 5 -- 18 19 |20 21 22 23 24 =="},
            {"and is cut", "M-9M-^S", "1 2 3 4 5 -- |20 =="},
            {"the one above takes what is too little for it", "M-8M-^S", "|1 2 3 4 5 6 =="},
            {"the smallest", "M-3M-^S", "|1 =="},
            {"too small", "M-2M-^S", TWO, "%Screen size out of range"},
            {"too large", "M-44M-^S", TWO, "%Screen size out of range"},
            {"too narrow", "M-9M-^T", TWO, "%Screen width out of range"},
            {"too wide", "M-81M-^T", TWO, "%Screen width out of range"},
        });
}

TEST(ScreenSize, IsTheLargestWithoutAnArgument)
{
    Editor editor("");
    editor.press("M-10M-^TM-^TM-^S");
    EXPECT_EQ(editor.value("$curwidth"), "80");
    EXPECT_EQ(editor.value("$pagelen"), "43");
    // 43 rows less the mode line and the message line.
    EXPECT_EQ(editor.value("$wline"), "41");
}

TEST(ScreenSize, TheLowestOfTheWindowsItDropsLeavesItsDotInTheBuffer)
{
    Editor editor("|a\nb\nc\n");
    // The top window is switched to buffer x, and the two below show main with their dots on b and
    // c. Five rows leave room for the top one only, so main is in no window until ^Xb brings it
    // back, with the dot of the lowest.
    editor.press("^X2^Xbx^M^Xo^X2^N^Xo^N^NM-5M-^S^Xbmain^M");
    EXPECT_EQ(editor.text(), "a\nb\n|c\n");
}

} // namespace
} // namespace test
