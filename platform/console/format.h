// The formats of the PC's printf, checked against their values when the program is compiled.
//
//   %d %o %x %X   an integer, taken in 16 bits
//   %ld           an integer at least as wide as a Long, taken in 32 bits
//   %c            an integer's low byte as a character
//   %f %lf        a float or a double, with six decimals
//   %s            a text in code page 437, or a HostText
//
// A width pads any of them but %s with blanks on the left. A precision of 1 or more is an
// integer's least number of digits, and %c ignores it. Everything else is a compile error.
#pragma once

#include "platform/console/types.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace console {

class Writer;

// A word of the command line. It is printed in the host's encoding, and as "(null)" if missing.
struct HostText {
    const char* text;
};

using Value = std::variant<Long, double, std::string_view, HostText>;

template <class T>
Value to_value(const T& value)
{
    if constexpr (std::integral<T>)
        return static_cast<Long>(value);
    else
        return value;
}

struct Conversion {
    std::size_t width = 0;     // 0 when none is given
    std::size_t precision = 0; // likewise
    bool is_long = false;
    char letter = '\0';
};

// Takes the conversion off a format that begins with its '%'. One with a flag or with a precision
// of 0, which would print a zero as nothing, gets a letter that fits no value.
constexpr Conversion take_conversion(std::string_view& format)
{
    const auto take = [&format] {
        const char first = format.empty() ? '\0' : format.front();
        format.remove_prefix(format.empty() ? 0 : 1);
        return first;
    };
    const auto take_if = [&](char wanted) { return format.starts_with(wanted) && take(); };
    const auto take_number = [&] {
        std::size_t number = 0;
        while (format.find_first_of("0123456789") == 0)
            number = number * 10 + (take() - '0');
        return number;
    };

    take();
    if (take_if('0'))
        return {};
    Conversion conversion;
    conversion.width = take_number();
    if (take_if('.')) {
        conversion.precision = take_number();
        if (conversion.precision == 0)
            return {};
    }
    conversion.is_long = take_if('l');
    conversion.letter = take();
    return conversion;
}

template <class T>
concept Text = std::same_as<T, HostText> ||
    (std::convertible_to<T, std::string_view> && !std::same_as<T, std::nullptr_t>);

// Whether such a value would be printed just as printf prints it.
template <class T>
constexpr bool conversion_fits(const Conversion& conversion)
{
    const auto [width, precision, is_long, letter] = conversion;
    switch (letter) {
    case 'd':
        return std::integral<T> && (!is_long || sizeof(T) >= sizeof(Long));
    case 'c':
    case 'o':
    case 'x':
    case 'X':
        return std::integral<T> && !is_long;
    case 'f':
        return std::floating_point<T> && sizeof(T) <= sizeof(double) && precision == 0;
    case 's':
        return Text<T> && width == 0 && precision == 0 && !is_long;
    default:
        return false;
    }
}

// Takes all up to the end of its next conversion off the format.
template <class T>
constexpr bool take_conversion_for(std::string_view& format)
{
    const std::size_t start = format.find('%');
    if (start == std::string_view::npos)
        return false;
    format.remove_prefix(start);
    return conversion_fits<T>(take_conversion(format));
}

// Whether the format has exactly one conversion for each type, and a fitting one.
template <class... Types>
constexpr bool format_fits(std::string_view format)
{
    return (take_conversion_for<Types>(format) && ...) &&
           format.find('%') == std::string_view::npos;
}

// Defined nowhere: its name is the compiler's message for a wrong format.
void format_is_unsupported_or_does_not_fit_its_values();

// A literal, in UTF-8 like the rest of the source.
template <class... Types>
struct Format {
    consteval Format(const char* literal) : text(literal)
    {
        if (!format_fits<Types...>(text))
            format_is_unsupported_or_does_not_fit_its_values();
    }

    std::string_view text;
};

// The format must fit the values.
void write_formatted(Writer& writer, std::string_view format, std::initializer_list<Value> values);

} // namespace console
