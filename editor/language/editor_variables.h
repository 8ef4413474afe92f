// The $ variables: the editor's own state as values.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

struct EditorVariable {
    std::string_view name;
    std::string (*get)();
    Status (*set)(std::string_view value);
};

// The name comes without its '$'. Null when there is no such variable.
const EditorVariable* find_editor_variable(std::string_view name);

} // namespace vexel
