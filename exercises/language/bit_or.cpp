// OR sets the bits of a mask and leaves the others.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Byte a = 0x80;
    Byte b = 0x01;
    a |= b;
    print("%2.2X\n", a);
}
