// A function fills the rows of its caller's two-dimensional array.
#include "platform/console/console.h"

using namespace console;

namespace {

using Row = char[20];

void read_lines(Row* rows, Int count)
{
    for (Int i = 0; i < count; ++i)
        read_line(rows[i]);
}

} // namespace

int main()
{
    constexpr Int ROW_COUNT = 10;
    Row rows[ROW_COUNT] = {};
    read_lines(rows, ROW_COUNT);
    for (const Row& row : rows)
        print("%s\n", row);
}
