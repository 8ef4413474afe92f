/*
 * Checks the conversion between the PC's single bytes and UTF-8 in both directions. One test
 * covers the glyphs used for display, the other two the conversion of text, which must be
 * reversible for all 256 bytes and refuse what it cannot represent.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CodePage, NoByteIsShownAsAControl)
{
    for (int byte = 0; byte < 256; ++byte) {
        std::string glyph;
        append_glyph(glyph, static_cast<char>(byte));
        const Utf8Character shown = decode_utf8(glyph);
        EXPECT_EQ(shown.length, glyph.size()) << byte;
        // Leaves out 0x00 to 0x1F and 0x7F to 0x9F, the ranges a terminal would take as controls.
        EXPECT_TRUE((shown.value >= 0x20 && shown.value < 0x7F) || shown.value >= 0xA0) << byte;
    }
}

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8)
{
    EXPECT_EQ(to_utf8("\t\x80\x84\x94\x81\x8E\x99\x9A\xE1\xB3\xC4\xDB\xF8\xFE"), "\tÇäöüÄÖÜß│─█°■");

    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(from_utf8(to_utf8(all)), all);
}

TEST(CodePage, RefusesForeignCharactersAndBrokenUtf8)
{
    // Valid UTF-8 without a byte of its own is refused as a whole, so "5 €" does not come back as
    // "5 ".
    for (const char* foreign : {"5 €", "😀", "☺"}) {
        EXPECT_TRUE(is_utf8(foreign)) << foreign;
        EXPECT_EQ(from_utf8(foreign), std::nullopt) << foreign;
    }
    // Stray and missing continuation bytes, overlong forms of '/', and a byte that UTF-8 never
    // uses.
    for (const char* broken :
         {"\x84", "a\xC3", "\xC3x", "\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xFF"}) {
        EXPECT_FALSE(is_utf8(broken)) << testing::PrintToString(broken);
        EXPECT_EQ(from_utf8(broken), std::nullopt) << testing::PrintToString(broken);
    }
}

} // namespace
} // namespace platform
