/*
 * Checks the line, column, character and percentage that ^X= reports, first at special places in
 * small buffers, then in one large enough to strain the arithmetic.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

TEST(PositionReport, TellsWhereDotIs)
{
    // Percentages are rounded down, so 2 of 3 gives 66. In the second row the tab reaches column 8
    // and the control character adds two, hence column 10. An empty buffer must give 0% although
    // its size is 0.
    const std::pair<std::string_view, std::string_view> reports[] = {
        {"ab\n|c\n", "Line 2/3 Col 0/1 Char 3/5 (60%) char = 0x63"},
        {"a\t\x01|\x84\n", "Line 1/2 Col 10/11 Char 3/5 (60%) char = 0x84"},
        {"ab|\n", "Line 1/2 Col 2/2 Char 2/3 (66%) char = 0xA"},
        {"ab\n|", "Line 2/2 Col 0/0 Char 3/3 (100%) char = 0xA"},
        {"|", "Line 1/1 Col 0/0 Char 0/0 (0%) char = 0xA"},
    };
    for (const auto& [text, report] : reports) {
        Editor editor(text);
        editor.press("^X=");
        EXPECT_EQ(editor.message(), report);
    }
}

// A hundred times this many characters need more than 32 bits.
TEST(PositionReport, IsTrueInALargeBuffer)
{
    std::string text;
    for (int i = 0; i < 70'000; ++i)
        text.append(319, 'x') += '\n';
    // Dot stands behind 70,000 * 320 + 5,000 = 22,405,000 characters. Times 100 that is
    // 2,240,500,000, above the largest signed 32-bit number. The 5,000 tabs make column 40,000.
    Editor editor(text + std::string(5'000, '\t') + "|y\n");
    editor.press("^X=");
    EXPECT_EQ(editor.message(),
              "Line 70001/70002 Col 40000/40001 Char 22405000/22405002 (99%) char = 0x79");
}

} // namespace
} // namespace test
