// The built-in functions of the command language.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

extern Int16 random_seed;

// Takes the function's arguments from the command text. Only the first three letters of the name
// count, in either case.
std::string evaluate_function_call(std::string_view name);

} // namespace vexel
