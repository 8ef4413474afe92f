// AND keeps the bits of a mask and clears the others.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Byte a = 129;
    Byte b = 0x80;
    a &= b;
    print("%2.2X\n", a);
}
