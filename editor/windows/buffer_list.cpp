#include "editor/windows/buffer_list.h"

#include "editor/files/buffer_names.h"
#include "editor/text/buffer.h"
#include "editor/text/file_tie.h"
#include "editor/text/line.h"
#include "editor/text/position.h"
#include "editor/text/window.h"
#include "editor/windows/window_commands.h"

#include <algorithm>

namespace vexel {
namespace {

constexpr std::string_view HEADING = "AC MODES        Size Buffer        File";
constexpr std::string_view UNDERLINE = "-- -----        ---- ------        ----";
constexpr std::size_t SIZE_COLUMNS = 7;
constexpr std::size_t FILE_COLUMN = HEADING.find("File");
constexpr std::size_t MAX_ROW_LENGTH = 127; // a long file name is cut there

// Not found by its name, which the user may give to another buffer.
BufferHandle listing;

std::string mode_letters(Flags modes)
{
    std::string letters;
    for (const Mode& mode : MODES)
        letters += modes & mode.bit ? mode.letter : '.';
    return letters;
}

// A number that is wider than that stays whole.
std::string format_long_right(std::size_t width, long long value)
{
    const std::string digits = std::to_string(value);
    return std::string(width - std::min(digits.size(), width), ' ') + digits;
}

std::string row_for(const EDITBUFFER& buffer)
{
    std::string row{buffer.file.read_in ? '@' : ' ', buffer.buffer_flags & BUF_CHANGED ? '*' : ' ',
                    ' '};
    row += mode_letters(buffer.buffer_modes) + ' ' +
           format_long_right(SIZE_COLUMNS, size_of(buffer)) + ' ' + buffer.buffer_name;
    if (!buffer.file.name.empty()) {
        row.resize(std::max(row.size() + 1, FILE_COLUMN), ' ');
        row += buffer.file.name;
    }
    return row.substr(0, MAX_ROW_LENGTH);
}

bool build_buffer_list(EDITBUFFER& list, bool include_invisible)
{
    clear_buffer(list);

    const auto append_list_line = [&](std::string_view row) {
        return add_line_before(list.header_line, row);
    };
    if (!append_list_line(HEADING) || !append_list_line(UNDERLINE) ||
        !append_list_line("   " + mode_letters(global_modes) + "         Global Modes"))
        return false;
    list.saved_dot = {list.first_line(), 0};

    for (const EDITBUFFER& buffer : all_buffers()) {
        const bool listed = include_invisible || !is_hidden(buffer);
        if (listed && !append_list_line(row_for(buffer)))
            return false;
    }
    return true;
}

} // namespace

EDITBUFFER* own_listing_buffer(BufferHandle& kept, std::string_view name, Owner owner)
{
    EDITBUFFER* buffer = kept.get();
    if (!buffer || holds_users_text(*buffer)) {
        buffer = lookup_or_make_buffer(make_unique_buffer_name(std::string(name)));
        if (buffer)
            keep_for(*buffer, owner);
        kept = buffer ? BufferHandle(*buffer) : BufferHandle();
    }
    return buffer;
}

EDITBUFFER* listing_buffer()
{
    return own_listing_buffer(listing, "[List]", Owner::listing);
}

Status list_buffers(bool f, int)
{
    EDITBUFFER* list = listing_buffer();
    if (!list || !build_buffer_list(*list, f))
        return FALSE;
    if (list->window_count == 0) {
        WINDOW* window = pop_up_second_window();
        if (!window)
            return FALSE;
        switch_window_to(*window, *list);
    }
    rewind_windows_on(*list);
    return TRUE;
}

} // namespace vexel
