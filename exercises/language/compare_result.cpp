// A comparison is an expression with a value.
#include "platform/console/console.h"

using namespace console;

int main()
{
    print("4 == 5 ergibt %d\n", 4 == 5);
    print("4 != 5 ergibt %d\n", 4 != 5);
}
