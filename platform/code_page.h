// Code page 437, the character set of all our programs, and its meeting with the host's UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Appends the UTF-8 of the shape a PC screen shows for the byte. That is never a control.
void append_glyph(std::string& utf8, char byte);

// The byte that stands for a character. ASCII, with its controls, stands for itself.
std::optional<char> to_code_page(char32_t character);

struct Utf8Character {
    enum class State { complete, incomplete, invalid };

    State state;
    char32_t value;     // only when complete
    std::size_t length; // bytes to step over, at least 1
};

// Decodes the first character of a text that is not empty.
Utf8Character decode_utf8(std::string_view text);

bool is_utf8(std::string_view text);

// Converts the bytes from 0x80 up; ASCII, with its controls, stays.
std::string to_utf8(std::string_view text);

// Nothing when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> from_utf8(std::string_view text);

} // namespace platform
