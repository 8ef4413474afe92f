/*
 * Collects actions as OnReset objects are constructed, and runs them in that order.
 */
#include "editor/scope.h"

#include <vector>

namespace vexel {
namespace {

std::vector<std::function<void()>>& reset_actions()
{
    // Built on first use, so OnReset objects in other files can register during static
    // initialization in whatever order.
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

OnReset::OnReset(std::function<void()> action)
{
    reset_actions().push_back(std::move(action));
}

void reset_editor()
{
    for (const auto& action : reset_actions())
        action();
}

} // namespace vexel
