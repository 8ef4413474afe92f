// Leaving a loop from its middle when the input ends; numbers filled with leading zeros.
#include "platform/console/console.h"

using namespace console;

int main()
{
    char line[80] = "";
    for (Int number = 0;; ++number) {
        print("> ");
        if (!read_line(line))
            break;
        print("%4.4d : %s\n", number, line);
    }
}
