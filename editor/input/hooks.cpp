#include "editor/input/hooks.h"

#include "editor/command/main_loop.h"
#include "editor/input/nesting.h"

namespace vexel {

bool run_hook(KeyCode hook_key)
{
    const Nesting nesting;
    if (!nesting.refused())
        execute_key(hook_key, false, 1);
    return !nesting.ran_without_end();
}

} // namespace vexel
