// The elements that an initialiser leaves out are zero.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const Int a[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const Int b[10] = {2, 2, 2, 2, 2};
    for (Int i = 0; i < 10; ++i)
        print("%d %d\n", a[i], b[i]);
}
