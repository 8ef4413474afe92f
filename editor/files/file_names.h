// Taking a file name from the user or from command text.
#pragma once

#include "editor/editor_types.h"
#include "editor/input/prompt.h"

namespace vexel {

// Refuses a name from command text that fills a whole value: it may have been cut on its way, and
// would then be another file's.
Status check_file_name(std::string_view name);

// As prompt_reply(), but only a typed name is cut to fit. A refused name comes with FALSE.
Reply prompt_file_name(std::string_view prompt, std::size_t typed_size = FILE_NAME_SIZE);

} // namespace vexel
