// What the editor knows about single characters. Only ASCII letters have a case.
#pragma once

#include <algorithm>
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

// A control character is shown as '^' and its control_letter().
constexpr bool is_control(char c)
{
    return code_of(c) < 0x20 || c == 0x7F;
}

constexpr char control_letter(char c)
{
    return static_cast<char>(c ^ 0x40);
}

// The display-width rule: the column that follows `c` when it is shown at `column`.
constexpr int column_after(int column, char c)
{
    if (c == '\t')
        return column - column % TAB_WIDTH + TAB_WIDTH;
    return column + (is_control(c) ? 2 : 1);
}

constexpr int display_width(std::string_view text)
{
    int column = 0;
    for (const char c : text)
        column = column_after(column, c);
    return column;
}

} // namespace vexel
