// Key codes as characters, and as the names that users read and write: "^A", "M-X", "^X^F", "FNH".
#pragma once

#include "editor/characters.h"
#include "editor/editor_types.h"

namespace vexel {

constexpr KeyCode char_to_key_code(int character)
{
    return character < 0x20 ? KEY_CTRL | (character + 0x40) : character;
}

// A function key gives its scan code. A key with a prefix stays above any character.
constexpr int key_code_to_char(KeyCode key)
{
    if (key & KEY_CTRL)
        key &= ~(KEY_CTRL | 0x40);
    return key & KEY_FN ? key & 0xFF : key;
}

std::string key_code_to_name(KeyCode key);

// Whatever follows the key's own character is ignored.
constexpr KeyCode key_name_to_code(std::string_view name)
{
    KeyCode key = 0;
    const auto take = [&](std::string_view prefix, KeyCode flag) {
        if (name.starts_with(prefix)) {
            name.remove_prefix(prefix.size());
            key |= flag;
        }
    };
    take("M-", KEY_META);
    take("FN", KEY_FN);
    if (!(key & KEY_FN) && name != "^X")
        take("^X", KEY_CTLX);
    if (name != "^")
        take("^", KEY_CTRL);
    if (name.empty())
        return key;

    const bool upper_case_only = key != 0 && !(key & KEY_FN);
    return key | char_to_key_code(code_of(upper_case_only ? to_upper(name[0]) : name[0]));
}

} // namespace vexel
