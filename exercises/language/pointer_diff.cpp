// The difference of two pointers counts elements, not bytes.
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    const Int a[10] = {};
    const Int* const p1 = &a[1];
    const Int* const p2 = &a[7];
    print("%X - %X = %d\n", address(p2), address(p1), p2 - p1);
}
