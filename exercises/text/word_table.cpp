// A table of strings is a table of characters too, and the NUL of each row is one of them.
#include "platform/console/console.h"

#include <algorithm>

using namespace console;

int main()
{
    const char word[] = "HUHU";
    char table[3][sizeof word];
    for (char* row : table)
        std::ranges::copy(word, row);

    for (const char* row : table)
        print("%s\n", row);

    for (const auto& row : table) {
        for (const char character : row)
            print("%c ", character);
        print("\n");
    }
}
