// Every number but 0 counts as true, yet an operator's own answer is always 1 or 0.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 5;
    Int b = 3;
    print("%d\n", a > b);
    print("%d\n", !!a);
    print("%d\n", a == b);
    print("%d\n", !a);
}
