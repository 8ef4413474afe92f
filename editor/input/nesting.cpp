#include "editor/input/nesting.h"

#include "editor/screen/message_line.h"

namespace vexel {
namespace {

// A procedure takes two levels for each call: its buffer and the calling line.
constexpr int MAX_DEPTH = 512;

const Nesting* innermost = nullptr;

// A recursion that hit the limit may not dive again while it unwinds. Otherwise a script that
// calls itself twice and ignores the failures would take 2 to the power of the limit to end.
bool unwinding = false;

unsigned refusals = 0;

} // namespace

Nesting::Nesting(std::optional<std::string> script)
    : script_(std::move(script)), outer_(innermost), depth_(outer_ ? outer_->depth_ + 1 : 1)
{
    bool repeats = false;
    for (const Nesting* level = outer_; script_ && level && !repeats; level = level->outer_)
        repeats = level->script_ == script_;
    recursive_ = repeats || (outer_ && outer_->recursive_);
    refused_ = depth_ > MAX_DEPTH || (unwinding && repeats);
    if (refused_) {
        unwinding = true;
        ++refusals;
        say_nested_too_deeply();
    }
    innermost = this;
}

Nesting::~Nesting()
{
    innermost = outer_;
    if (!outer_ || !outer_->recursive_)
        unwinding = false;
}

unsigned nesting_refusals()
{
    return refusals;
}

void say_nested_too_deeply()
{
    message_printf("%%Nested too deeply");
}

} // namespace vexel
