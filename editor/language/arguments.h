// Where a command gets its arguments from while command text executes.
#pragma once

#include "editor/editor_types.h"
#include "editor/input/prompt.h"

namespace vexel {

// The value of the next token, cut to `length` characters.
std::string fetch_argument_value(std::size_t length = MAX_VALUE_LENGTH);

// That value while command text executes, and else a line typed at the prompt.
Reply read_argument(std::string_view prompt, std::size_t length, KeyCode terminator);

} // namespace vexel
