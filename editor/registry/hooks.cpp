#include "editor/registry/hooks.h"

#include "editor/registry/command_registry.h"
#include "editor/registry/nesting.h"

namespace vexel {

bool run_hook(KeyCode hook_key)
{
    const Nesting nesting;
    if (!nesting.refused())
        run_key_binding(hook_key, false, 1); // a hook key is no character
    return !nesting.ran_without_end();
}

} // namespace vexel
