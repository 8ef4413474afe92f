// Which key runs which command.
#pragma once

#include "editor/editor_types.h"

#include <span>

namespace vexel {

struct KEYBINDING {
    KeyCode key;
    Command handler;
};

void install_default_bindings();

std::span<const KEYBINDING> key_bindings();

// Null for a key that is not bound.
Command key_to_handler(KeyCode key);

Status bind_to_key(bool f, int n);
Status unbind_key(bool f, int n);
Status describe_key(bool f, int n);

// These do nothing and fail. Binding a key to one of the last three gives the key that role.
Status nop(bool f, int n);
Status meta_prefix(bool f, int n);
Status ctlx_prefix(bool f, int n);
Status universal_argument(bool f, int n);

} // namespace vexel
