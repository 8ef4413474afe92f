/*
 * Fills the editor's table of terminal operations with functions that draw through the video
 * platform, and chooses among three adapters. Selecting one sets the video mode, forgets the
 * cursor, asks for a redraw and then reports the usable size. The current colours are shared
 * state: setting them draws nothing, but later characters and line erasures use them, while whole
 * rows bring their own. Opening must come before anything that needs the selected adapter.
 */
#include "editor/screen/screen_driver.h"

#include "editor/scope.h"
#include "editor/screen/display.h"
#include "editor/screen/key_lookahead.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"
#include "platform/dos.h"
#include "platform/video.h"

#include <algorithm>
#include <array>

namespace vexel {
namespace {

namespace video = platform::video;

struct Adapter {
    std::string_view name;
    video::Mode mode;
    int rows;
};

constexpr Adapter CGA{"CGA", video::Mode::colour, 25};
constexpr Adapter MONO{"MONO", video::Mode::monochrome, 25};
constexpr Adapter EGA{"EGA", video::Mode::colour, MAX_ROWS};

constexpr std::array<int, 8> colour_attribute_map{0, 4, 2, 6, 1, 5, 3, 7};

// Null until the first selection, then the address of one of the constants above, so comparing
// addresses identifies the adapter.
const Adapter* screen_type = nullptr;
Colour screen_foreground = WHITE;
Colour screen_background = BLACK;

platform::Attribute attribute_of(Colour foreground, Colour background)
{
    const auto nibble = [](Colour colour) {
        return screen_type == &MONO ? colour : colour_attribute_map[colour];
    };
    // The background goes in the high four bits: background 1 and foreground 3 give 0x46 through
    // the map and 0x13 on MONO.
    return static_cast<platform::Attribute>(nibble(background) << 4 | nibble(foreground));
}

const Adapter& detect_display_adapter()
{
    return video::monochrome_adapter() ? MONO : CGA;
}

void screen_select_adapter(const Adapter& adapter)
{
    // Reselecting the current adapter, or asking for an absent EGA, leaves mode and size alone.
    if (screen_type == &adapter || (&adapter == &EGA && !video::ega_present()))
        return;
    screen_type = &adapter;
    video::set_mode(adapter.mode);
    forget_cursor_position();
    screen_needs_redraw = true;

    // Most terminals open a row short of the adapter's screen.
    const platform::Size visible = video::visible_size();
    // With 24 rows visible CGA reports 24; with 60, EGA reports 43, the most it has.
    report_screen_size(std::clamp(visible.rows, MIN_ROWS, adapter.rows), visible.columns);
}

void screen_open()
{
    screen_select_adapter(detect_display_adapter());
    // Needed when the adapter was already selected, as the call above then returns before
    // forgetting.
    forget_cursor_position();
}

void screen_close()
{
    if (screen_type == &EGA)
        video::set_mode(CGA.mode);
}

void screen_put_char(char character)
{
    video::teletype(character, attribute_of(screen_foreground, screen_background));
}

void screen_erase_to_end_of_line()
{
    std::array<platform::Cell, MAX_COLUMNS> blanks;
    blanks.fill({' ', attribute_of(screen_foreground, screen_background)});
    // At column 72 of 80 this gives 8 blanks; a cursor at or beyond the edge gives none rather
    // than a negative count.
    const int count = std::max(terminal_ops.columns - video::cursor_column(), 0);
    video::write_cells(video::cursor_row(), video::cursor_column(), std::span(blanks).first(count));
}

void screen_erase_page()
{
    video::erase_page({terminal_ops.last_row + 1, terminal_ops.columns},
                      screen_type == &MONO ? attribute_of(BLACK, BLACK)
                                           : attribute_of(global_foreground, global_background));
}

void screen_set_foreground_colour(Colour colour)
{
    screen_foreground = colour;
}

void screen_set_background_colour(Colour colour)
{
    screen_background = colour;
}

// Asking for an EGA that is not there succeeds: start-up files do so on any machine.
Status screen_change_resolution(std::string_view type_name)
{
    // Names must match exactly; an unknown one changes nothing.
    for (const Adapter* adapter : {&CGA, &MONO, &EGA}) {
        if (adapter->name == type_name) {
            screen_select_adapter(*adapter);
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

void (*report_screen_size)(int rows, int columns) = nullptr;

// constinit fills the table before any dynamic initialiser runs, so another file's start-up code
// can already use it.
constinit TERMINALOPS terminal_ops{
    .max_last_row = MAX_ROWS - 1,
    .last_row = MAX_ROWS - 1,
    .max_columns = MAX_COLUMNS,
    .columns = MAX_COLUMNS,
    .shift_margin = 8,
    .shift_step = 64,
    .fence_pause = 200,
    .open_terminal = screen_open,
    .close_terminal = screen_close,
    .read_terminal_key = os_fetch_key,
    .write_terminal_char = screen_put_char,
    .flush_output = video::present,
    .set_cursor_position = video::set_cursor,
    .erase_to_line_end = screen_erase_to_end_of_line,
    .erase_page = screen_erase_page,
    .sound_beep = platform::dos::sound_bell,
    .set_resolution = screen_change_resolution,
    .set_foreground = screen_set_foreground_colour,
    .set_background = screen_set_background_colour,
};

namespace {

const OnReset reset{restore(terminal_ops, screen_type, screen_foreground, screen_background)};

} // namespace

void screen_write_row(int row, std::string_view text, Colour foreground, Colour background)
{
    const platform::Attribute attribute = attribute_of(foreground, background);
    // The text must fit in MAX_COLUMNS cells. A shorter one leaves the rest of the row as it was.
    std::array<platform::Cell, MAX_COLUMNS> cells;
    std::ranges::transform(text, cells.begin(), [&](char c) {
        return platform::Cell{c, attribute};
    });
    video::write_cells(row, 0, std::span(cells).first(text.size()));
}

std::string_view screen_type_name()
{
    // Needs a selected adapter, as the pointer is null before.
    return screen_type->name;
}

} // namespace vexel
