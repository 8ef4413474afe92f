// Message formats, checked against their arguments when the editor is compiled.
//   %d %D  a whole number        %o %x  one in octal, in hexadecimal
//   %s     a text                %f     hundredths, shown with two decimals
//   %%     a percent sign
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vexel {

using MessageArgument = std::variant<long long, std::string_view>;

// Only a constant can be a format, so no text of the user's is ever taken for one.
template <class... Arguments>
struct MessageFormat {
    consteval MessageFormat(const char* format) : text(format)
    {
        constexpr std::array<bool, sizeof...(Arguments)> is_number{std::integral<Arguments>...};
        std::size_t used = 0;
        for (std::size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 2)) {
            const char conversion = text.at(at + 1);
            if (conversion == '%')
                continue;
            const std::string_view fitting = is_number.at(used++) ? "dDoxf" : "s";
            if (fitting.find(conversion) == fitting.npos)
                format_does_not_fit_its_arguments();
        }
        if (used != is_number.size())
            format_does_not_fit_its_arguments();
    }

    // Not constexpr: reaching it is the compile error.
    static void format_does_not_fit_its_arguments();

    std::string_view text;
};

template <class... Arguments>
using FormatFor = MessageFormat<std::type_identity_t<Arguments>...>;

std::string expand_format(std::string_view format, std::span<const MessageArgument> arguments);

template <class... Arguments>
std::string format_message(FormatFor<Arguments...> format, const Arguments&... arguments)
{
    return expand_format(format.text, std::array<MessageArgument, sizeof...(Arguments)>{
                                          MessageArgument(arguments)...});
}

} // namespace vexel
