// Both decrements in one expression: the old a minus the new b.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 5;
    Int b = 5;
    const Int c = a-- - --b;
    print("%d %d %d\n", a, b, c);
}
