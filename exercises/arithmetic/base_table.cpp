// One number, three notations: decimal, octal and hexadecimal.
#include "platform/console/console.h"

using namespace console;

int main()
{
    for (Int i = 0; i <= 255; ++i)
        print("%d : %o : %x\n", i, i, i);
}
