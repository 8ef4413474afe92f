// Conversions of text. Inside a program all text is in code page 437.
#pragma once

#include "platform/console/types.h"

#include <string>
#include <string_view>

namespace console {

// Converts UTF-8, such as a literal. A character that the code page lacks becomes '?';
// bytes that are not UTF-8 stay as they are.
std::string pc_text(std::string_view utf8);

// The decimal number after any white space, modulo 65536, or 0 when there is none.
Int to_int(std::string_view text);

} // namespace console
