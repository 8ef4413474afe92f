// Lines kept in a two-dimensional array can be walked forward and backward.
#include "platform/console/console.h"

using namespace console;

int main()
{
    constexpr Int ROW_COUNT = 10;
    char rows[ROW_COUNT][80] = {};

    print("Bitte geben Sie nun %d Zeilen  Text ein.\n", ROW_COUNT);
    for (Int i = 0; i < ROW_COUNT; ++i) {
        print("%d >> ", i);
        read_line(rows[i]);
    }

    print("Ihr Text war der folgende:\n");
    for (const char* row : rows)
        print("%s\n", row);

    print("Und einmal zurück\n");
    for (Int i = ROW_COUNT - 1; i >= 0; --i)
        print("%s\n", rows[i]);
}
