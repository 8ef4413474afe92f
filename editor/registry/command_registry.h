// The commands by name, and the one way to run them. The table comes from start-up.
#pragma once

#include "editor/editor_types.h"

#include <span>

namespace vexel {

// A command's guards: what refuses it before it starts, whichever way it is reached.
constexpr Flags REFUSED_WHEN_RESTRICTED = 0x01; // it reaches files or programs
constexpr Flags REFUSED_IN_VIEW = 0x02;         // it changes the text

struct COMMANDNAME {
    std::string_view name;
    Command handler;
    Flags guards = 0;
};

// Takes the rows in the order that completion and the binding list follow. They must last.
void install_command_table(std::span<const COMMANDNAME> rows);

// In that order.
std::span<const COMMANDNAME> command_names();

// Null for an unknown name.
Command name_to_handler(std::string_view name);

// The first of its names.
std::string_view handler_to_name(Command handler);

// Runs a command after the refusals of its row. Keys, names, lines of command text and hooks all
// come here, and so does code that runs a guarded command, so that none passes them by.
Status invoke_command(Command handler, bool f, int n);

// Runs the command bound to the key, as a typed key runs it; an unbound key that is no character
// beeps. False for an unbound character, which is the caller's to insert.
bool run_key_binding(KeyCode key, bool f, int n);

} // namespace vexel
