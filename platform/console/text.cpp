/*
 * UTF-8 is decoded into code page 437 one character at a time, and decimal numbers are parsed in
 * 16-bit arithmetic.
 */
#include "platform/console/text.h"

#include "platform/code_page.h"

#include <algorithm>

namespace console {

std::string pc_text(std::string_view utf8)
{
    std::string text;
    while (!utf8.empty()) {
        const platform::Utf8Character character = platform::decode_utf8(utf8);
        if (character.state == platform::Utf8Character::State::complete)
            text += platform::to_code_page(character.value).value_or('?');
        else
            text += utf8.substr(0, character.length);
        utf8.remove_prefix(character.length);
    }
    return text;
}

Int to_int(std::string_view text)
{
    // For blank text the search gives npos, and removing more than size() characters is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    Unsigned magnitude = 0;
    // Each step wraps at 16 bits: "65537" gives 1, and "40000" comes out as -25536.
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        magnitude = static_cast<Unsigned>(magnitude * 10 + (digit - '0'));
    return static_cast<Int>(negative ? -magnitude : magnitude);
}

} // namespace console
