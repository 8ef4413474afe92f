/*
 * Translates bytes to Unicode by indexing fixed tables, and back by searching the upper one.
 * decode_utf8 looks at the front of a text; is_utf8 and from_utf8 loop over it and step on by the
 * length it reports. to_utf8 keeps a control as it is, where append_glyph draws its shape.
 */
#include "platform/code_page.h"

namespace platform {
namespace {

constexpr std::u32string_view CONTROL_GLYPHS = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t DELETE_GLYPH = U'⌂';
constexpr std::u32string_view UPPER_HALF = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                           U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                           U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                           U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// The tables are indexed without a further check, so a glyph dropped or doubled in an edit has to
// stop the build.
static_assert(CONTROL_GLYPHS.size() == 0x20 && UPPER_HALF.size() == 0x80);

char32_t glyph_of(unsigned char byte)
{
    if (byte < 0x20)
        return CONTROL_GLYPHS[byte];
    if (byte == 0x7F)
        return DELETE_GLYPH;
    return byte < 0x80 ? byte : UPPER_HALF[byte - 0x80];
}

} // namespace

void append_glyph(std::string& utf8, char byte)
{
    const char32_t glyph = glyph_of(static_cast<unsigned char>(byte));
    if (glyph < 0x80) {
        utf8 += static_cast<char>(glyph);
        return;
    }
    // Two bytes serve below U+0800 and three for the rest, since no glyph in the tables lies above
    // U+FFFF. Byte 0x80 is U+00C7 and becomes C3 87.
    if (glyph < 0x800) {
        utf8 += static_cast<char>(0xC0 | glyph >> 6);
    } else {
        utf8 += static_cast<char>(0xE0 | glyph >> 12);
        utf8 += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (glyph & 0x3F));
}

std::optional<char> to_code_page(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    const std::size_t index = UPPER_HALF.find(character);
    if (index == std::u32string_view::npos)
        return std::nullopt;
    return static_cast<char>(0x80 + index);
}

Utf8Character decode_utf8(std::string_view text)
{
    using enum Utf8Character::State;

    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {complete, lead, 1};
    // 0x80 to 0xBF continue a character, 0xC0 and 0xC1 could begin nothing but overlong ASCII, and
    // 0xF5 upward lies beyond Unicode.
    if (lead < 0xC2 || lead > 0xF4)
        return {invalid, 0, 1};

    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t value = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size())
            return {incomplete, 0, i};
        const auto next = static_cast<unsigned char>(text[i]);
        // The byte that breaks the sequence is not counted, since it may begin the next character.
        if ((next & 0xC0) != 0x80)
            return {invalid, 0, i};
        value = value << 6 | (next & 0x3F);
    }
    // Two bytes need no test: a lead of 0xC2 already gives 0x80 or more.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    return {overlong ? invalid : complete, value, length};
}

bool is_utf8(std::string_view text)
{
    while (!text.empty()) {
        const Utf8Character character = decode_utf8(text);
        if (character.state != Utf8Character::State::complete)
            return false;
        text.remove_prefix(character.length);
    }
    return true;
}

std::string to_utf8(std::string_view text)
{
    std::string utf8;
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < 0x80)
            utf8 += byte;
        else
            append_glyph(utf8, byte);
    }
    return utf8;
}

std::optional<std::string> from_utf8(std::string_view text)
{
    std::string converted;
    while (!text.empty()) {
        const Utf8Character character = decode_utf8(text);
        const std::optional<char> byte = to_code_page(character.value);
        // A truncated character has the value 0, which converts to a NUL, so the state must be
        // tested too.
        if (character.state != Utf8Character::State::complete || !byte)
            return std::nullopt;
        converted += *byte;
        text.remove_prefix(character.length);
    }
    return converted;
}

} // namespace platform
