#include "editor/language/values.h"

#include "editor/characters.h"

namespace vexel {

Int16 text_to_int(std::string_view text)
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

bool text_to_bool(std::string_view text)
{
    return text.starts_with('T') || text_to_int(text) != 0;
}

} // namespace vexel
