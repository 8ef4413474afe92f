// Taking a file name from the user or from command text.
#pragma once

#include "editor/editor_types.h"
#include "editor/input/prompt.h"

namespace vexel {

// A typed file name is cut to fit. One from command text holds a character fewer than a value,
// and a longer one is refused: it may have been cut on its way, and would then be another file's.
constexpr std::size_t MAX_TYPED_FILE_NAME_LENGTH = 79;
constexpr std::size_t MAX_FILE_NAME_LENGTH = MAX_VALUE_LENGTH - 1;

Status check_file_name(std::string_view name);

// As prompt_reply(), but only a typed name is cut to fit. A refused name comes with FALSE.
Reply prompt_file_name(std::string_view prompt,
                       std::size_t typed_length = MAX_TYPED_FILE_NAME_LENGTH);

} // namespace vexel
