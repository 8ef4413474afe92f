// The formats of the PC's printf, checked against their values when the program is compiled.
//
//   %d %o %x %X   an integer, taken in 16 bits; a precision is the least number of digits
//   %ld           an integer, taken in 32 bits
//   %c            an integer's low byte as a character
//   %f %lf        a float or a double, with six decimals
//   %s            a text in code page 437, or a HostText
//
// A width pads any of them but %s with blanks on the left.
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
    std::size_t width = 0;
    std::size_t precision = 0;
    bool is_long = false;
    char letter = '\0';
};

// Takes the conversion off a format that begins with its '%'.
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
    Conversion conversion;
    conversion.width = take_number();
    conversion.precision = take_if('.') ? take_number() : 0;
    conversion.is_long = take_if('l');
    conversion.letter = take();
    return conversion;
}

template <class T>
constexpr std::string_view LETTERS_FOR = std::integral<T>         ? "cdoxX"
                                         : std::floating_point<T> ? "f"
                                                                  : "s";

// Whether the format has exactly one conversion for each type, and a fitting one.
template <class... Types>
constexpr bool format_fits(std::string_view format)
{
    constexpr auto NONE = std::string_view::npos;
    for (const auto letters : std::initializer_list<std::string_view>{LETTERS_FOR<Types>...}) {
        const std::size_t start = format.find('%');
        if (start == NONE)
            return false;
        format.remove_prefix(start);
        if (letters.find(take_conversion(format).letter) == NONE)
            return false;
    }
    return format.find('%') == NONE;
}

// Defined nowhere: its name is the compiler's message for a wrong format.
void format_does_not_fit_its_values();

// A literal, in UTF-8 like the rest of the source.
template <class... Types>
struct Format {
    consteval Format(const char* literal) : text(literal)
    {
        if (!format_fits<Types...>(text))
            format_does_not_fit_its_values();
    }

    std::string_view text;
};

// The format must fit the values.
void write_formatted(Writer& writer, std::string_view format, std::initializer_list<Value> values);

} // namespace console
