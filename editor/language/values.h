// Every value of the command language is a text. These read and write one as a truth.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// What stands for a value that cannot be produced.
constexpr const char* ERROR_VALUE = "ERROR";

// A text that starts with 'T' is true, one with 'F' false, and any other is true unless it is 0.
bool text_to_bool(std::string_view text);

inline std::string bool_to_text(bool value)
{
    return value ? "TRUE" : "FALSE";
}

} // namespace vexel
