// A loop that zeroes an array. Its test with != ends it only because the index meets 10 exactly.
#include "platform/console/console.h"

using namespace console;

int main()
{
    [[maybe_unused]] Int values[10];
    print("Es geht los!\n");
    for (Int i = 0; i != 10; ++i)
        values[i] = 0;
    print("Fertig\n");
}
