// What the editor knows about single characters. Only ASCII letters have a case.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vexel {

constexpr std::string_view BLANKS = " \t";
constexpr int TAB_WIDTH = 8;

constexpr int code_of(char c)
{
    return static_cast<unsigned char>(c);
}

constexpr bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

constexpr bool is_upper(int c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool is_lower(int c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool is_word_char(char c)
{
    return is_upper(c) || is_lower(c) || is_digit(c);
}

constexpr char to_upper(char c)
{
    return is_lower(c) ? static_cast<char>(c ^ 0x20) : c;
}

constexpr char to_lower(char c)
{
    return is_upper(c) ? static_cast<char>(c ^ 0x20) : c;
}

inline std::string upper_case(std::string text)
{
    std::ranges::transform(text, text.begin(), to_upper);
    return text;
}

inline std::string lower_case(std::string text)
{
    std::ranges::transform(text, text.begin(), to_lower);
    return text;
}

constexpr std::string_view leading_blanks(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size() && is_blank(text[length]))
        ++length;
    return text.substr(0, length);
}

constexpr std::string_view after_blanks(std::string_view text)
{
    return text.substr(leading_blanks(text).size());
}

constexpr bool is_control(char c)
{
    return code_of(c) < 0x20 || c == 0x7F;
}

constexpr char control_letter(char c)
{
    return static_cast<char>(c ^ 0x40);
}

// The cells of every byte: a control character as '^' and its control_letter(), any other byte
// as itself.
inline constexpr auto SHOWN_CHARACTERS = [] {
    std::array<std::array<char, 2>, 256> cells{};
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        cells[code] = is_control(c) ? std::array{'^', control_letter(c)} : std::array{c, '\0'};
    }
    return cells;
}();

// How a character is shown: on the screen, at a reply and in a prompt. The display spreads a TAB
// over blanks instead.
constexpr std::string_view shown_character(char c)
{
    return {SHOWN_CHARACTERS[code_of(c)].data(), is_control(c) ? 2U : 1U};
}

// In a reply or a pattern '\n' stands for a line end; in a line it is a control character.
constexpr std::string_view shown_reply_character(char c)
{
    return c == '\n' ? "<NL>" : shown_character(c);
}

// The display-width rule: the column that follows `c` when it is shown at `column`.
constexpr int column_after(int column, char c)
{
    if (c == '\t')
        return column - column % TAB_WIDTH + TAB_WIDTH;
    return column + static_cast<int>(shown_character(c).size());
}

constexpr int display_width(std::string_view text)
{
    int column = 0;
    for (const char c : text)
        column = column_after(column, c);
    return column;
}

} // namespace vexel
