// An array's name, its address and the address of its first element all name the same place.
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    char a[10];
    a[0] = 0;
    print("%x\n", a[0]);
    print("%x\n", address(a));
    print("%x\n", address(&a));
    print("%x\n", address(&a[0]));
}
