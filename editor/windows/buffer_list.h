// The table of buffers that list-buffers shows.
#pragma once

#include "editor/editor_types.h"
#include "editor/text/buffer.h"

namespace vexel {

// The buffer that `kept` names, while that is still the listing's. Once the user has taken it
// (holds_users_text), it stays the user's and a fresh one is made under a free name, for `owner`.
EDITBUFFER* own_listing_buffer(BufferHandle& kept, std::string_view name, Owner owner);

// The buffer that holds the table, made if need be, hidden until the user takes it. Null without
// memory.
EDITBUFFER* listing_buffer();

Status list_buffers(bool f, int n);

} // namespace vexel
