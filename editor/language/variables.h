// Reading variables by name, and the command that sets them.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// Names come without their '%' or '$'. A name that no user variable has in full is read as `set`
// cuts it. A variable without a value reads as "ERROR".
std::string get_user_variable(std::string_view name);
std::string get_editor_variable(std::string_view name);

Status set_variable(bool f, int n);

} // namespace vexel
