// Binding keys to commands by name, and asking what a key does.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

Status bind_to_key(bool f, int n);
Status unbind_key(bool f, int n);
Status describe_key(bool f, int n);

// These do nothing and fail. Binding a key to one of them gives the key that role.
Status meta_prefix(bool f, int n);
Status ctlx_prefix(bool f, int n);
Status universal_argument(bool f, int n);

} // namespace vexel
