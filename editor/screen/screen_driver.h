// The PC screen driver: the table through which the editor reaches the screen and the keyboard.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

constexpr int MIN_ROWS = 3;
constexpr int MAX_ROWS = 43;
constexpr int MIN_COLUMNS = 10;
constexpr int MAX_COLUMNS = 80;

struct TERMINALOPS {
    int max_last_row;
    int last_row; // the message line
    int max_columns;
    int columns;
    int shift_margin; // columns kept to the left of the cursor on a shifted row
    int shift_step;
    int fence_pause; // in display updates

    void (*open_terminal)();
    void (*close_terminal)();
    int (*read_terminal_key)();
    void (*write_terminal_char)(char character);
    void (*flush_output)();
    void (*set_cursor_position)(int row, int column);
    void (*erase_to_line_end)();
    void (*erase_page)();
    void (*sound_beep)();
    Status (*set_resolution)(std::string_view type_name);
    void (*set_foreground)(Colour colour);
    void (*set_background)(Colour colour);
};

extern TERMINALOPS terminal_ops;

// Where a newly selected adapter reports the rows that it shows, within its own, and the columns
// that the terminal shows. The windows act on it; start-up sets it before the screen opens.
extern void (*report_screen_size)(int rows, int columns);

void screen_write_row(int row, std::string_view text, Colour foreground, Colour background);

// "CGA", "MONO" or "EGA".
std::string_view screen_type_name();

} // namespace vexel
