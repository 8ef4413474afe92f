// Bringing files into buffers. A read runs the read hook, after which any buffer may be gone.
#pragma once

#include "editor/editor_types.h"
#include "editor/files/text_file.h"
#include "editor/text/buffer.h"

namespace vexel {

// Whose file a read brings into a buffer, and what kind of text it holds.
struct FileOrigin {
    Owner owner = Owner::user;
    Source source = Source::text_file;
};

// Replaces the buffer's text by the file's, and gives the buffer that file name. A buffer that
// ends up with less than the file holds is put in VIEW mode, so that no save can destroy the file.
Status read_file_into_buffer(EDITBUFFER& buffer, std::string_view file_name,
                             FileOrigin origin = {});

struct Visit {
    Status status;
    BufferHandle buffer;
};

// Shows the file's buffer in the active window, making and reading it if need be.
Visit select_file_buffer(const std::string& name, FileOrigin origin = {});

// Shows the file's buffer in the active window in VIEW mode, making and reading it if need be.
Visit view_file_buffer(const std::string& name, FileOrigin origin = {});

Status read_file(bool f, int n);
Status insert_file(bool f, int n);
Status find_file(bool f, int n);
Status view_file(bool f, int n);

} // namespace vexel
