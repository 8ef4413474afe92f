// Writing buffers to files.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Leaves the buffer's flags and file name alone.
Status write_buffer_to_file(EDITBUFFER& buffer, std::string_view name, LineEnd line_end);

// What save-file does, for any buffer.
Status save_buffer(EDITBUFFER& buffer);

Status save_file(bool f, int n);
Status write_file(bool f, int n);
Status change_file_name(bool f, int n);

} // namespace vexel
