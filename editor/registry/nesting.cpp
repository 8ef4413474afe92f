#include "editor/registry/nesting.h"

#include "editor/screen/message_line.h"
#include "editor/state.h"

namespace vexel {
namespace {

// A procedure takes two levels for each call: its buffer and the calling line.
constexpr int MAX_DEPTH = 512;

const Nesting* innermost = nullptr;

// A recursion that hit the limit may not dive again while it unwinds. Otherwise a script that
// calls itself twice and ignores the failures would take 2 to the power of the limit to end.
bool unwinding = false;

std::size_t text_hash_of(const EDITBUFFER& buffer)
{
    std::size_t hash = 0;
    for (const TEXTLINE& line : lines_of(buffer))
        hash = hash * 31 + std::hash<std::string_view>{}(line.text());
    return hash;
}

} // namespace

Nesting::Nesting(const EDITBUFFER* script)
    : outer_(innermost), depth_(outer_ ? outer_->depth_ + 1 : 1)
{
    if (script)
        script_ = Script{script->serial, text_hash_of(*script)};
    const bool repeats = repeats_outer_script();
    recursive_ = repeats || (outer_ && outer_->recursive_);
    refused_ = depth_ > MAX_DEPTH || (unwinding && repeats);
    if (refused_) {
        unwinding = true;
        for (const Nesting* level = outer_; level; level = level->outer_)
            level->refused_inside_ = true;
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

bool Nesting::is_running(const EDITBUFFER& buffer)
{
    for (const Nesting* level = innermost; level; level = level->outer_) {
        if (level->script_ && level->script_->serial == buffer.serial)
            return true;
    }
    return false;
}

bool Nesting::repeats_outer_script() const
{
    for (const Nesting* level = outer_; script_ && level; level = level->outer_) {
        const std::optional<Script>& outer = level->script_;
        if (outer && (outer->serial == script_->serial || outer->text_hash == script_->text_hash))
            return true;
    }
    return false;
}

void say_nested_too_deeply()
{
    message_printf("%%Nested too deeply");
}

} // namespace vexel
