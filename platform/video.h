// The PC's display adapter and the BIOS calls that drive it.
#pragma once

#include "platform/host.h"

#include <span>

namespace platform::video {

enum class Mode { monochrome, colour };

bool monochrome_adapter();
bool ega_present();

// The rows and columns that the user can see at once.
Size visible_size();

// Blanks the screen. A monochrome adapter shows no colour in either mode.
void set_mode(Mode mode);

// Blanks the screen, and makes `page` all that there is of it.
void erase_page(Size page, Attribute attribute);

// Writes video memory. The row then ends with these cells.
void write_cells(int row, int column, std::span<const Cell> cells);

// The characters of a row, without the blanks at its end. While a program's output is in sight
// instead, the last line written below that.
std::string row_text(int row);

void set_cursor(int row, int column);
int cursor_row();
int cursor_column();

// Writes at the cursor and advances it; a backspace steps back. Text that passes the right edge
// lengthens its row instead of scrolling the others away.
void teletype(char character, Attribute attribute);

// An outside program has written to the screen. Until the next drawing call its output stays in
// sight and teletype output goes on below it.
void follow_program_output();

// Brings what was drawn to the user's terminal, all at once.
void present();

} // namespace platform::video
