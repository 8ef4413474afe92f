// One selection written in three ways: separate ifs, a chain of else if, and a switch.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int number = 0;
    print("Einen Wert [1,2,3] bitte:");
    read_number(number);

    if (number == 1)
        print("Die eins\n");
    if (number == 2)
        print("Die Zwei\n");
    if (number == 3)
        print("Die drei\n");

    if (number == 1)
        print("Die eins\n");
    else if (number == 2)
        print("Die Zwei\n");
    else if (number == 3)
        print("Die drei\n");

    switch (number) {
    case 1:
        print("Die eins\n");
        break;
    case 2:
        print("Die Zwei\n");
        break;
    case 3:
        print("Die drei\n");
        break;
    default:
        break;
    }
}
