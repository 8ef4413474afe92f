// Which key runs which command.
#pragma once

#include "editor/editor_types.h"

#include <span>

namespace vexel {

struct KEYBINDING {
    KeyCode key;
    Command handler;
};

std::span<const KEYBINDING> key_bindings();

// Null for a key that is not bound.
Command key_to_handler(KeyCode key);

// Takes the place of the key's old binding. False when the table is full.
bool add_key_binding(KeyCode key, Command handler);

// False for a key that is not bound.
bool remove_key_binding(KeyCode key);
void remove_bindings_of(Command handler);

// Does nothing and fails: what a hook key runs until it is given work.
Status nop(bool f, int n);

} // namespace vexel
