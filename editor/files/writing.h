// Writing buffers to files.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

struct WriteResult {
    Status status;
    bool opened; // and so has lost what it held
};

// Leaves the buffer's flags and file name alone.
WriteResult write_buffer_to_file(EDITBUFFER& buffer, std::string_view name, LineEnd line_end);

// What save-file does, for any buffer.
Status save_buffer(EDITBUFFER& buffer);

Status save_file(bool f, int n);
Status write_file(bool f, int n);
Status change_file_name(bool f, int n);

} // namespace vexel
