// Naming a buffer after its file.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// The last part of the path, up to any ';', cut to fit.
std::string buffer_name_from_file(std::string_view file_name);

// The next to try when a name is taken: "notes", "notes0" ... "notes9", "notes90".
std::string next_buffer_name(std::string name);

std::string make_unique_buffer_name(std::string name);

// While a start-up file runs, the buffers of the command line are neither taken over nor dropped.
bool is_spared(const EDITBUFFER& buffer);

// The file's own buffer name, even if a buffer has it; a free one if that buffer is spared.
std::string buffer_name_to_take_over(std::string_view file_name);

} // namespace vexel
