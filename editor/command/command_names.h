// Every command by its name.
#pragma once

#include "editor/editor_types.h"

#include <span>

namespace vexel {

struct COMMANDNAME {
    std::string_view name;
    Command handler;
};

// In the order that completion and the binding list follow.
std::span<const COMMANDNAME> command_names();

// Null for an unknown name.
Command name_to_handler(std::string_view name);

// The first of its names.
std::string_view handler_to_name(Command handler);

} // namespace vexel
