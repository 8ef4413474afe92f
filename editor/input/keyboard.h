// Reading keys, from the terminal or from the keyboard macro, and recording that macro.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// The keys that act outside the binding table.
extern KeyCode meta_prefix_key;
extern KeyCode ctlx_prefix_key;
extern KeyCode repeat_prefix_key;
extern KeyCode abort_key;

extern int last_raw_key; // from the terminal, never from the macro

// A byte; an extended key is 0 and then its scan code. Every other reader goes through this one,
// so a macro holds answers too.
int read_raw_key();

// A key code without a prefix.
KeyCode read_folded_key();

// A key code with its meta or ^X prefix.
KeyCode read_command_key();

// A key code without a prefix, for the answer to a question. An extended key is no character, so
// it is passed over unless it is the abort key or the terminator.
KeyCode read_answer_key(KeyCode terminator = 0);

Status begin_macro(bool f, int n);
Status end_macro(bool f, int n);
Status execute_macro(bool f, int n);
Status abort_command(bool f, int n);

} // namespace vexel
