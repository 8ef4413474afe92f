/*
 * Finds the partner of a bracket by stepping through the text and counting nesting. Typing a
 * closing bracket shows the partner for a moment and brings dot back, while the command moves dot
 * there for good. Both use the same search and differ in where it gives up.
 */
#include "editor/edit/fences.h"

#include "editor/screen/display.h"
#include "editor/screen/screen_driver.h"
#include "editor/text/position.h"

#include <optional>

namespace vexel {
namespace {

constexpr std::string_view FENCES = "(){}[]";

struct Fence {
    char own;
    char partner;
    Direction direction; // towards the partner
};

std::optional<Fence> fence_for(char c)
{
    // Partners are neighbours in FENCES, so flipping the lowest bit of the index gives the other
    // one: '}' at 3 finds '{' at 2. Openers have the even places.
    const std::size_t index = FENCES.find(c);
    if (index == std::string_view::npos)
        return std::nullopt;
    return Fence{c, FENCES[index ^ 1], index % 2 == 0 ? FORWARD : REVERSE};
}

// Looks from the fence at `at`, and gives up on `stop_line`.
std::optional<Position> find_partner(Fence fence, Position at, const TEXTLINE* stop_line)
{
    // Depth starts at 1 for the fence itself. From the first bracket of "(a(b))" it goes 2, 1, 0,
    // and the last one is returned.
    for (long long depth = 1; step(at, fence.direction) && at.line != stop_line;) {
        if (char_at(at) == fence.own)
            ++depth;
        else if (char_at(at) == fence.partner && --depth == 0)
            return at;
    }
    return std::nullopt;
}

} // namespace

void show_matching_fence(char typed)
{
    const std::optional<Fence> fence = fence_for(typed);
    if (!fence || fence->direction != REVERSE)
        return;
    // Brings the window up to date first, because its top line bounds the search below.
    update_display(Force::no);

    const Position home = dot();
    Position at = home;
    // Dot is just after the typed fence, and the search has to start on it.
    step_backward(at);
    if (const auto partner = find_partner(*fence, at, active_window->top_line->prev_line)) {
        move_dot(*partner);
        for (int i = 0; i < terminal_ops.fence_pause; ++i)
            update_display(Force::no);
        move_dot(home);
    }
}

Status goto_matching_fence(bool, int)
{
    const std::optional<Fence> fence = fence_for(char_at(dot()));
    // No line equals nullptr, so this search runs to the end of the buffer.
    const auto partner = fence ? find_partner(*fence, dot(), nullptr) : std::nullopt;
    if (!partner) {
        terminal_ops.sound_beep();
        return FALSE;
    }
    move_dot(*partner);
    return TRUE;
}

} // namespace vexel
