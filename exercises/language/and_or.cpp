// && is true when both operands are, || when at least one is.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 1;
    Int b = 1;
    Int c = a && b;
    print("%d %d %d\n", a, b, c);

    b = 0;
    c = a || b;
    print("%d %d %d\n", a, b, c);
}
