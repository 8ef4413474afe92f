// Postfix and prefix decrement in a subtraction, and how three minus signs in a row are read.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 5;
    Int b = 5;
    Int c = a-- - b;
    print("%d %d %d\n", a, b, c);

    a = b = 5;
    c = a - --b;
    print("%d %d %d\n", a, b, c);

    a = b = 5;
    // clang-format off
    c = a---b; // the longest token comes first: (a--) - b
    // clang-format on
    print("%d %d %d\n", a, b, c);
}
