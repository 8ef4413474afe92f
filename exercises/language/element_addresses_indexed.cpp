// Indexing is pointer arithmetic: &a[i] is p + i, and a[i] is *(p + i).
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    const Int a[] = {1, 2, 3, 4, 5};
    const Int* const p = a;
    for (Int i = 0; i < 5; ++i) {
        print("%x - %d\n", address(p + i), *(p + i));
        print("%x - %d\n", address(&a[i]), a[i]);
    }
}
