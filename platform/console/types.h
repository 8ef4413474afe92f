// The PC's types, whose widths show in what the programs print.
#pragma once

#include <cstdint>

namespace console {

using Char = std::int8_t; // a char used as a number; the host's own may be unsigned
using Byte = std::uint8_t;
using Short = std::int16_t;
using Int = std::int16_t;
using Unsigned = std::uint16_t;
using Long = std::int32_t;

// What reading a character gives in place of a byte, 0 to 255, when there is none left.
constexpr Int END_OF_INPUT = -1;

} // namespace console
