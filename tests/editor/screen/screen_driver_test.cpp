/*
 * Checks what the editor hands to the screen: colour attributes, the size for each adapter and the
 * limits set by the terminal, and lastly how waiting keys are looked at. Terminal size and
 * environment are set on the host before `start`, and the resulting picture is then examined cell
 * by cell or by its row count.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

// The attribute holds the background in its high hexadecimal digit and the foreground in the low
// one. The row's first cell stands for the whole row.
int attribute_of_row(const Editor& editor, int row)
{
    return editor.host.picture.rows.at(row).at(0).attribute;
}

TEST(ScreenDriver, MapsColoursExceptOnAMonochromeAdapter)
{
    // The editor numbers red 1 and blue 4, the other way round from the colour adapter. Red on
    // blue therefore becomes 0x14 on CGA, while MONO passes the numbers through as 0x41.
    const struct {
        const char* no_color;
        const char* adapter;
        int red_on_blue;
        int erased;
    } cases[] = {{"", "CGA", 0x14, 0x63}, {"1", "MONO", 0x41, 0}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.adapter);
        Editor editor;
        editor.host.variables["NO_COLOR"] = example.no_color;
        editor.start();
        EXPECT_EQ(editor.value("$sres"), example.adapter);
        EXPECT_EQ(attribute_of_row(editor, 0), 0x07);

        editor.press("^XmRED^M^Xmblue^MM-mCYAN^MM-myellow^MM-.");
        EXPECT_EQ(attribute_of_row(editor, 22), example.red_on_blue);
        EXPECT_EQ(attribute_of_row(editor, 23), 0x70);
        EXPECT_EQ(attribute_of_row(editor, 24), 0x07);

        // With messages off, nothing covers what the page erase leaves on the message line.
        editor.press("^Xa$discmd^MFALSE^M^L");
        EXPECT_EQ(attribute_of_row(editor, 24), example.erased);
    }
}

TEST(ScreenDriver, ANewWindowTakesTheGlobalColours)
{
    Editor editor("");
    editor.press("M-mGREEN^MM-mmagenta^M^X2");
    // Global colours apply to windows made later: the first window keeps 0x07, and the one
    // starting in row 12 is green on magenta, 0x52.
    EXPECT_EQ(attribute_of_row(editor, 0), 0x07);
    EXPECT_EQ(attribute_of_row(editor, 12), 0x52);
}

TEST(ScreenDriver, ChangesAdapterByName)
{
    // EGA needs 43 terminal rows. With 42 the command still succeeds, but adapter and size stay as
    // they were, whereas an unknown name fails. Choosing the adapter already in use leaves a
    // changed page length alone, hence the 10 rows.
    const struct {
        int terminal_rows;
        const char* script;
        vexel::Status status;
        const char* adapter;
        std::size_t rows;
    } cases[] = {
        {43, "", TRUE, "CGA", 25},
        {43, "set $sres EGA", TRUE, "EGA", 43},
        {42, "set $sres EGA", TRUE, "CGA", 25},
        {43, "set $sres EGA\nset $sres CGA", TRUE, "CGA", 25},
        {43, "set $sres ega", FALSE, "CGA", 25},
        {25, "set $pagelen 10\nset $sres CGA", TRUE, "CGA", 10},
        {25, "set $sres MONO", TRUE, "MONO", 25},
        {24, "set $sres MONO", TRUE, "MONO", 24},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.script);
        Editor editor;
        editor.host.size = {example.terminal_rows, 80};
        editor.start({}, "text");
        EXPECT_EQ(editor.run(example.script), example.status);
        EXPECT_EQ(editor.value("$sres"), example.adapter);
        EXPECT_EQ(editor.host.picture.rows.size(), example.rows);
        // The text has to be on the screen again after the change of size.
        EXPECT_EQ(editor.row(0), "text");
    }
}

TEST(ScreenDriver, StartsWithWhatFitsTheTerminal)
{
    using platform::Size;
    // An unknown size gives 25 by 80, which is also the upper limit; the lower limit is 3 by 10.
    for (const auto& [terminal, screen] : {std::pair<std::optional<Size>, Size>{{}, {25, 80}},
                                           {Size{24, 80}, {24, 80}},
                                           {Size{50, 100}, {25, 80}},
                                           {Size{30, 40}, {25, 40}},
                                           {Size{1, 1}, {3, 10}}}) {
        Editor editor;
        editor.host.size = terminal;
        editor.start();
        EXPECT_EQ(std::ssize(editor.host.picture.rows), screen.rows);
        // The mode line is filled to the full width, so its length gives the number of columns.
        EXPECT_EQ(std::ssize(editor.row(screen.rows - 2)), screen.columns);
    }
}

TEST(ScreenDriver, LookingForAWaitingKeyNeitherLosesNorDoublesIt)
{
    Editor editor("|\n");
    editor.host.type_ahead = true;
    EXPECT_EQ(editor.value("$pending"), "FALSE");
    // Both $pending see the same waiting key, which makes `TRUETRUE`. The keys must still act once
    // each and in order: the arrow steps back over the last `E`, and the two bytes go in before
    // it.
    editor.run("insert-string &cat $pending $pending", "<Left>\x84\xFF");
    editor.press("");
    EXPECT_EQ(editor.text(), "TRUETRU\x84\xFF|E\n");
}

} // namespace
} // namespace test
