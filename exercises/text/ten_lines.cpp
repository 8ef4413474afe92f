// A function fills the rows of its caller's two-dimensional array.
#include "platform/console/console.h"

#include <span>

using namespace console;

namespace {

using Row = char[20];

void read_lines(std::span<Row> rows)
{
    for (Row& row : rows)
        read_line(row);
}

} // namespace

int main()
{
    Row rows[10] = {};
    read_lines(rows);
    for (const Row& row : rows)
        print("%s\n", row);
}
