// Making, linking and releasing lines, and keeping every position valid meanwhile.
#pragma once

#include "editor/state.h"

namespace vexel {

// A line of that length with its text and links unset. Without memory, or past MAX_LINE_LENGTH,
// it says so and gives null.
TEXTLINE* allocate_text_line(int length);
Status refuse_line_of(int length);

// The header of an empty ring; null without memory.
TEXTLINE* allocate_header_line();

void link_before(TEXTLINE* line, TEXTLINE* successor);

// A new line in front of `successor`. No position moves. False without memory.
bool add_line_before(TEXTLINE* successor, std::string_view text);

// Unlinks and releases a line to which no position refers any more.
void release_line(TEXTLINE* line);

// As release_line(), first moving the positions on the line to the start of the next.
void free_text_line(TEXTLINE* line);

// Releases a whole ring to which no position refers any more.
void release_ring(TEXTLINE* header_line);

// A position that follows the text as a mark does, for the length of a scope. It is void once its
// buffer is destroyed.
class PinnedPosition {
public:
    explicit PinnedPosition(Position at) : position(at), outer_(innermost) { innermost = this; }
    ~PinnedPosition() { innermost = outer_; }
    PinnedPosition(const PinnedPosition&) = delete;
    PinnedPosition& operator=(const PinnedPosition&) = delete;

    static auto all() { return Chain<PinnedPosition, &PinnedPosition::outer_>{innermost}; }

    Position position;

private:
    static inline PinnedPosition* innermost = nullptr;
    PinnedPosition* outer_;
};

// Hands `move` every dot, mark, top line and pin that is on the line. A top line comes with the
// offset -1: it lies before all the text. Saved positions need no visit, since only a buffer in a
// window is edited.
template <class Mover>
void for_each_position_on(const TEXTLINE* line, Mover move)
{
    const auto visit = [&](Position& position) {
        if (position.line == line)
            move(position);
    };
    for (WINDOW& window : all_windows()) {
        Position top{window.top_line, -1};
        visit(top);
        window.top_line = top.line;
        visit(window.dot);
        visit(window.mark);
    }
    for (PinnedPosition& pin : PinnedPosition::all())
        visit(pin.position);
}

} // namespace vexel
