// Logical operators combined; each whole expression is 0 or 1.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 1;
    Int b = 1;
    Int c = 0;
    print("%d\n", (!b && c) || !a);
    print("%d\n", !(b && (c || !a)));
}
