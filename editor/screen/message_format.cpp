/*
 * Builds the text of a message in one pass over the format, taking the arguments strictly in order
 * and relying on the compile-time check for their number and types.
 */
#include "editor/screen/message_format.h"

#include "editor/characters.h"

#include <charconv>
#include <cstdlib>

namespace vexel {
namespace {

std::string in_radix(long long value, int radix)
{
    // The longest result is 23 characters: a sign and the 22 octal digits of the lowest 64-bit
    // value.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, radix);
    return upper_case({digits.data(), result.ptr});
}

std::string from_hundredths(long long value)
{
    // The sign is written apart, since -5 / 100 is 0 and would lose it: -5 gives -0.05.
    const long long magnitude = std::abs(value);
    std::string text = value < 0 ? "-" : "";
    text += in_radix(magnitude / 100, 10) + '.';
    return text + in_radix(magnitude / 10 % 10, 10) + in_radix(magnitude % 10, 10);
}

std::string convert(char conversion, const MessageArgument& argument)
{
    switch (conversion) {
    case 's':
        return std::string(std::get<std::string_view>(argument));
    case 'o':
        return in_radix(std::get<long long>(argument), 8);
    case 'x':
        return in_radix(std::get<long long>(argument), 16);
    case 'f':
        return from_hundredths(std::get<long long>(argument));
    // Both d and D arrive here.
    default:
        return in_radix(std::get<long long>(argument), 10);
    }
}

} // namespace

std::string expand_format(std::string_view format, std::span<const MessageArgument> arguments)
{
    std::string text;
    auto next_argument = arguments.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        // The increment steps onto the conversion character, so %% adds one percent sign and uses
        // no argument.
        if (format[at] != '%' || format[++at] == '%')
            text += format[at];
        else
            text += convert(format[at], *next_argument++);
    }
    return text;
}

} // namespace vexel
