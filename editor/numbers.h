// The one pair of conversions between decimal text and numbers.
#pragma once

#include "editor/characters.h"
#include "editor/editor_types.h"

namespace vexel {

// Leading blanks, a sign and digits. Any other text is 0.
constexpr Int16 text_to_int(std::string_view text)
{
    text = after_blanks(text);
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    text.remove_prefix(text.starts_with('+') ? 1 : 0);

    Int16 value = 0;
    for (const char c : text) {
        if (!is_digit(c))
            return 0;
        value = wrap16(value * 10 + c - '0');
    }
    return negative ? wrap16(-value) : value;
}

inline std::string int_to_text(long long value)
{
    return std::to_string(value);
}

} // namespace vexel
