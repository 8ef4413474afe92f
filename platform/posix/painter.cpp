#include "platform/posix/painter.h"

#include "platform/code_page.h"

#include <algorithm>
#include <utility>

namespace platform::posix {
namespace {

// The terminal's own two colours, either way round. No PC attribute in use has these values.
constexpr Attribute PLAIN = 0xFE;
constexpr Attribute REVERSED = 0xFF;
constexpr Cell UNUSED{' ', PLAIN};

// The PC counts its colours with blue in the low bit, terminals with red.
constexpr std::string_view TERMINAL_COLOURS = "04261537";

Cell as_shown(Cell cell, bool monochrome)
{
    if (monochrome)
        cell.attribute = cell.attribute == BLACK_ON_WHITE ? REVERSED : PLAIN;
    return cell;
}

int length_without(Cell filler, std::span<const Cell> row)
{
    while (!row.empty() && row.back() == filler)
        row = row.first(row.size() - 1);
    return static_cast<int>(row.size());
}

// Moves the start of a view, `room` long, over something `length` long only as far as it must to
// show `focus`.
int pan(int start, int room, int length, std::optional<int> focus)
{
    if (focus && room > 0)
        start = std::clamp(start, *focus - room + 1, *focus);
    return std::clamp(start, 0, std::max(length - room, 0));
}

} // namespace

std::string Painter::paint(const Picture& picture, Size terminal)
{
    if (terminal != size_ || shown_.empty()) {
        size_ = terminal;
        shown_.assign(static_cast<std::size_t>(size_.rows) * size_.columns, UNUSED);
        output_ = "\x1B[m\x1B[H\x1B[2J";
        attribute_ = PLAIN;
        cursor_ = Place{0, 0};
    }
    const Place cursor = lay_out(picture);
    for (int row = 0; row < size_.rows; ++row)
        paint_row(row);
    move_to(cursor);
    std::swap(shown_, wanted_);
    return std::exchange(output_, {});
}

// The message line is always there, folded over as many rows as it needs. The other rows get the
// room that is left, and the view over them follows the cursor. Returns the cursor's place.
Painter::Place Painter::lay_out(const Picture& picture)
{
    wanted_.assign(shown_.size(), UNUSED);
    if (picture.rows.empty())
        return {0, 0};

    const auto copy = [&](std::span<const Cell> cells, int from, int to_row) {
        const std::span<Cell> target = row_of(wanted_, to_row);
        for (int i = 0; i < size_.columns && from + i < std::ssize(cells); ++i)
            target[i] = as_shown(cells[from + i], picture.monochrome);
    };

    const int text_rows = static_cast<int>(picture.rows.size()) - 1;
    const bool in_message = picture.cursor_row >= text_rows;
    const std::span<const Cell> message = picture.rows.back();
    const int last_column =
        std::max({length_without(Cell{}, message) - 1, in_message ? picture.cursor_column : 0, 0});
    const int folds = last_column / size_.columns + 1;
    const int message_rows = std::min(folds, size_.rows);
    const int room = std::min(text_rows, size_.rows - message_rows);

    const auto focus = [&](int place) { return in_message ? std::nullopt : std::optional(place); };
    const int width = static_cast<int>(picture.rows.front().size());
    corner_ = {pan(corner_.row, room, text_rows, focus(picture.cursor_row)),
               pan(corner_.column, size_.columns, width, focus(picture.cursor_column))};
    if (!in_message && picture.cursor_column < size_.columns)
        corner_.column = 0;

    for (int row = 0; row < room; ++row)
        copy(picture.rows[corner_.row + row], corner_.column, row);
    const int first_fold = folds - message_rows;
    for (int row = 0; row < message_rows; ++row)
        copy(message, (first_fold + row) * size_.columns, room + row);

    const Place cursor =
        in_message
            ? Place{room + picture.cursor_column / size_.columns - first_fold,
                    picture.cursor_column % size_.columns}
            : Place{picture.cursor_row - corner_.row, picture.cursor_column - corner_.column};
    return {std::clamp(cursor.row, 0, size_.rows - 1),
            std::clamp(cursor.column, 0, size_.columns - 1)};
}

void Painter::paint_row(int row)
{
    const std::span<const Cell> wanted = row_of(wanted_, row);
    const std::span<const Cell> shown = row_of(shown_, row);
    const int length = length_without(UNUSED, wanted);

    for (int column = 0; column < size_.columns; ++column) {
        if (wanted[column] == shown[column])
            continue;
        move_to({row, column});
        use(wanted[column].attribute);
        if (column >= length) {
            output_ += "\x1B[K";
            return;
        }
        append_glyph(output_, wanted[column].character);
        // Terminals differ on where the cursor is after the last column.
        cursor_ = column + 1 < size_.columns ? std::optional(Place{row, column + 1}) : std::nullopt;
    }
}

void Painter::move_to(Place place)
{
    if (cursor_ == place)
        return;
    output_ += "\x1B[";
    output_ += std::to_string(place.row + 1) + ';' + std::to_string(place.column + 1) + 'H';
    cursor_ = place;
}

void Painter::use(Attribute attribute)
{
    if (attribute == attribute_)
        return;
    attribute_ = attribute;
    if (attribute == PLAIN) {
        output_ += "\x1B[m";
    } else if (attribute == REVERSED) {
        output_ += "\x1B[0;7m";
    } else {
        output_ += "\x1B[0;3";
        output_ +=
            {TERMINAL_COLOURS[attribute & 7], ';', '4', TERMINAL_COLOURS[attribute >> 4 & 7]};
        output_ += 'm';
    }
}

std::span<Cell> Painter::row_of(std::vector<Cell>& grid, int row) const
{
    return std::span(grid).subspan(static_cast<std::size_t>(row) * size_.columns, size_.columns);
}

} // namespace platform::posix
