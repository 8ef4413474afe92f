// A char is a small number, whether it is written in decimal, octal or hexadecimal.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Char number = 10;
    print("%d\n", number);
    number = 013;
    print("%d\n", number);
    number = 0x0C;
    print("%d\n", number);
}
