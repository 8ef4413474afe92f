// Fits the adapter's picture into a terminal, and says what to send to make the terminal show it.
#pragma once

#include "platform/host.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::posix {

class Painter {
public:
    // The bytes that turn the last painting into this one; none when nothing changed.
    std::string paint(const Picture& picture, Size terminal);

    // The next painting starts from a cleared terminal.
    void forget() { shown_.clear(); }

private:
    struct Place {
        int row;
        int column;

        bool operator==(const Place&) const = default;
    };

    Place lay_out(const Picture& picture);
    void paint_row(int row);
    void move_to(Place place);
    void use(Attribute attribute);
    std::span<Cell> row_of(std::vector<Cell>& grid, int row) const;

    Size size_{0, 0};
    Place corner_{0, 0}; // the picture's cell in the terminal's top left corner
    std::vector<Cell> wanted_;
    std::vector<Cell> shown_;
    std::optional<Place> cursor_;
    Attribute attribute_ = 0;
    std::string output_;
};

} // namespace platform::posix
