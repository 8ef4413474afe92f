/*
 * Keeps a picture of the screen in memory, which drawing calls change and present hands to the
 * host as a whole. After follow_program_output the picture is set aside: teletype prints straight
 * to the host and present does nothing, until set_mode, erase_page or a call that draws on a row
 * ends that.
 */
#include "platform/video.h"

#include "platform/code_page.h"

#include <algorithm>
#include <iterator>

namespace platform::video {
namespace {

constexpr int EGA_ROWS = 43;

Picture picture;
// Stays set until a picture is really shown, so the host is told of an erasure once.
bool page_erased = false;
bool following_program = false;
std::string text_below_program;

// A row that is about to be drawn on.
std::vector<Cell>& row_at(int row)
{
    following_program = false;
    if (row >= std::ssize(picture.rows))
        picture.rows.resize(row + 1);
    return picture.rows[row];
}

} // namespace

bool monochrome_adapter()
{
    return !host->environment("NO_COLOR").value_or("").empty();
}

bool ega_present()
{
    return visible_size().rows >= EGA_ROWS;
}

Size visible_size()
{
    return host->terminal_size().value_or(STANDARD_SIZE);
}

void set_mode(Mode mode)
{
    picture = {};
    picture.monochrome = mode == Mode::monochrome || monochrome_adapter();
    following_program = false;
}

void erase_page(Size page, Attribute attribute)
{
    picture.rows.assign(page.rows, std::vector<Cell>(page.columns, {' ', attribute}));
    page_erased = true;
    following_program = false;
}

void write_cells(int row, int column, std::span<const Cell> cells)
{
    std::vector<Cell>& target = row_at(row);
    // Cuts off a longer row or pads a shorter one: 5 cells written at column 10 leave a row of 15.
    target.resize(column);
    target.insert(target.end(), cells.begin(), cells.end());
}

std::string row_text(int row)
{
    // Without a newline rfind gives npos, and npos + 1 is 0, so the whole text counts as the last
    // line. The same sum below turns a blank row into an empty string.
    if (following_program)
        return text_below_program.substr(text_below_program.rfind('\n') + 1);
    std::string text;
    if (row < std::ssize(picture.rows))
        std::ranges::transform(picture.rows[row], std::back_inserter(text), &Cell::character);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void set_cursor(int row, int column)
{
    // Called for its effects: the row comes to exist, and a program's output is no longer
    // followed.
    row_at(row);
    picture.cursor_row = row;
    picture.cursor_column = column;
}

int cursor_row()
{
    return picture.cursor_row;
}

int cursor_column()
{
    return picture.cursor_column;
}

void teletype(char character, Attribute attribute)
{
    if (following_program) {
        std::string text;
        if (character == '\r' || character == '\n')
            text = character;
        else
            append_glyph(text, character);
        host->print(text);
        // Keeps the character itself, not its glyph, as the cells of a drawn row do.
        text_below_program += character;
    } else if (character == '\b') {
        picture.cursor_column = std::max(picture.cursor_column - 1, 0);
    } else {
        std::vector<Cell>& row = row_at(picture.cursor_row);
        if (picture.cursor_column >= std::ssize(row))
            row.resize(picture.cursor_column + 1);
        row[picture.cursor_column++] = {character, attribute};
    }
}

void follow_program_output()
{
    following_program = true;
    text_below_program.clear();
}

void present()
{
    if (following_program)
        return;
    host->show(picture, page_erased);
    page_erased = false;
}

} // namespace platform::video
