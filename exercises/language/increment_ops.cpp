// A prefix increment yields the new value, a postfix increment the old one.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 5;
    Int b = 5;
    const Int c = ++a;
    const Int d = b++;
    print("%d %d %d %d\n", a, b, c, d);
}
