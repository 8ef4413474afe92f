// Where a command gets its arguments from while command text executes.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// The value of the next token, cut to `length` characters.
std::string fetch_argument_value(std::size_t length = MAX_VALUE_LENGTH);

} // namespace vexel
