// sizeof measures an array in bytes; divided by the size of one element, that is their count.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const Int a[] = {0, 1, 2, 3, 4};
    const Unsigned count = sizeof a / sizeof a[0];
    print("Größe in Byte:     %d\n", sizeof a);
    print("Größe in Elemente: %d\n", count);
    for (Unsigned i = 0; i < count; ++i)
        print("%d\n", a[i]);
}
