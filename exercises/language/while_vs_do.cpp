// A while loop tests before its body and a do loop after it, so a do loop runs at least once.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const Int x = 0;
    while (x != 0)
        print("while-Schleife\n");

    do {
        print("do-Schleife\n");
    } while (x != 0);
}
