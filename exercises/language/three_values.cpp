// An assignment has a value, so assignments can be chained; a compound one changes its left side.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 0;
    Int b = 0;
    Int c = 0;
    a = b = c = 2;
    print("%d %d %d\n", a, b, c);
    a *= 4;
    print("%d %d %d\n", a, b, c);
}
