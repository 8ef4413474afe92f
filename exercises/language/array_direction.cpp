// The addresses of its first and last element tell which way an array runs in memory.
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    const Int a[10] = {};
    if (address(&a[0]) > address(&a[9]))
        print("Das Array ist von unten nach oben organisiert.\n");
    else
        print("Das Array ist von oben nach unten organisiert.\n");
}
