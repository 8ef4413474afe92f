// The table of buffers that list-buffers shows.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// The invisible buffer that holds the table, made if need be. Null without memory.
EDITBUFFER* listing_buffer();

Status list_buffers(bool f, int n);

} // namespace vexel
