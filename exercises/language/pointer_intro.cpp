// & gives the address of a variable, and * the value at an address.
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    Int x = 0;
    Int* p = &x;
    print("%d %X %X %X %d\n", x, address(&x), address(p), address(&p), *p);
}
