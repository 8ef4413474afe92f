/*
 * For each value, writes the literal text up to the next '%', takes the conversion off the format
 * and writes the value in that form. Numbers become strings of digits first and are then padded to
 * the width. The format is not checked again while the program runs.
 */
#include "platform/console/format.h"

#include "platform/console/stream.h"
#include "platform/console/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

namespace console {
namespace {

std::string padded(std::string_view text, std::size_t width, char filler)
{
    // The smaller size is subtracted, as the unsigned difference would wrap for a text wider than
    // its field.
    return std::string(width - std::min(width, text.size()), filler).append(text);
}

std::string digits_of(std::uint64_t number, std::string_view digits, std::size_t least)
{
    std::string text;
    // Testing at the end gives a zero its one digit.
    do {
        text += digits[number % digits.size()];
        number /= digits.size();
    } while (number != 0);
    std::ranges::reverse(text);
    return padded(text, least, '0');
}

std::string integer_text(Long value, const Conversion& conversion)
{
    // Without the l an integer is cut to 16 bits, so 40000 prints as -25536. The 64 bits leave
    // room for the absolute value of the lowest Long.
    const std::int64_t number = conversion.is_long ? value : static_cast<Int>(value);
    const auto pattern = static_cast<Unsigned>(value);
    switch (conversion.letter) {
    case 'c':
        return {static_cast<char>(value)};
    case 'o':
        return digits_of(pattern, "01234567", conversion.precision);
    case 'x':
        return digits_of(pattern, "0123456789abcdef", conversion.precision);
    case 'X':
        return digits_of(pattern, "0123456789ABCDEF", conversion.precision);
    default:
        // The sign is not counted as a digit: -7 with a precision of 4 gives -0007.
        return std::string(number < 0 ? "-" : "") +
               digits_of(std::abs(number), "0123456789", conversion.precision);
    }
}

std::string double_text(double value)
{
    constexpr int DECIMALS = 6;
    // The largest double has 309 digits before the point, so text gets 317 places and to_chars
    // cannot run out of them.
    constexpr int MOST_DIGITS = std::numeric_limits<double>::max_exponent10 + 1 + DECIMALS;
    std::array<char, MOST_DIGITS + 2> text{}; // and the sign and the point
    char* const first = text.data();
    const auto result =
        std::to_chars(first, first + text.size(), value, std::chars_format::fixed, DECIMALS);
    return {first, result.ptr};
}

void write_value(Writer& writer, const Value& value, const Conversion& conversion)
{
    if (const auto* integer = std::get_if<Long>(&value))
        writer.write(padded(integer_text(*integer, conversion), conversion.width, ' '));
    else if (const auto* number = std::get_if<double>(&value))
        writer.write(padded(double_text(*number), conversion.width, ' '));
    else if (const auto* host = std::get_if<HostText>(&value))
        writer.write_host_text(host->text ? host->text : "(null)");
    else
        writer.write(std::get<std::string_view>(value));
}

} // namespace

void write_formatted(Writer& writer, std::string_view format, std::initializer_list<Value> values)
{
    for (const Value& value : values) {
        const std::string_view literal = format.substr(0, format.find('%'));
        writer.write(pc_text(literal));
        format.remove_prefix(literal.size());
        // format now begins with its '%', as take_conversion needs, and that call moves it past
        // the conversion.
        write_value(writer, value, take_conversion(format));
    }
    writer.write(pc_text(format));
}

} // namespace console
