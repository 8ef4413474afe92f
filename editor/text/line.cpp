/*
 * Allocates lines and links them into rings that a header line closes. Struct and characters share
 * one block, whose room is rounded up and kept in line_size, as the release needs the same size
 * again. Freeing a line first moves the positions off it; releasing one leaves that to the caller.
 */
#include "editor/text/line.h"

#include "editor/screen/message_line.h"
#include "platform/heap.h"

#include <algorithm>

namespace vexel {
namespace {

// The spare room lets a line grow in place.
constexpr int LINE_ALLOCATION_STEP = 16;

int room_for(int length)
{
    // Rounds up to whole steps, with one at the least: 17 gives 32, and both 0 and 16 give 16.
    const int steps = (length + LINE_ALLOCATION_STEP - 1) / LINE_ALLOCATION_STEP;
    return std::max(steps, 1) * LINE_ALLOCATION_STEP;
}

} // namespace

TEXTLINE* allocate_text_line(int length)
{
    const int room = room_for(length);
    void* memory =
        length <= MAX_LINE_LENGTH ? platform::heap::allocate(sizeof(TEXTLINE) + room) : nullptr;
    if (!memory) {
        refuse_line_of(length);
        return nullptr;
    }
    return new (memory) TEXTLINE{nullptr, nullptr, static_cast<std::uint16_t>(room),
                                 static_cast<std::uint16_t>(length), false};
}

Status refuse_line_of(int length)
{
    return fail("Cannot allocate %d bytes", room_for(length));
}

TEXTLINE* allocate_header_line()
{
    TEXTLINE* header = allocate_text_line(0);
    if (header) {
        header->next_line = header->prev_line = header;
        header->is_header = true;
    }
    return header;
}

void link_before(TEXTLINE* line, TEXTLINE* successor)
{
    line->next_line = successor;
    // The successor's old link must be read before it is overwritten below. In an empty ring that
    // link is the header line itself, so the same four steps serve.
    line->prev_line = successor->prev_line;
    line->prev_line->next_line = line;
    successor->prev_line = line;
}

bool add_line_before(TEXTLINE* successor, std::string_view text)
{
    TEXTLINE* line = allocate_text_line(static_cast<int>(text.size()));
    if (!line)
        return false;
    text.copy(line->line_text(), text.size());
    link_before(line, successor);
    return true;
}

void release_line(TEXTLINE* line)
{
    line->prev_line->next_line = line->next_line;
    line->next_line->prev_line = line->prev_line;
    platform::heap::release(line, sizeof(TEXTLINE) + line->line_size);
}

void free_text_line(TEXTLINE* line)
{
    // Done while the line is still linked, since its next line is where the positions go.
    for_each_position_on(line, [&](Position& position) { position = {line->next_line, 0}; });
    release_line(line);
}

void release_ring(TEXTLINE* header_line)
{
    while (header_line->next_line != header_line)
        release_line(header_line->next_line);
    release_line(header_line);
}

} // namespace vexel
