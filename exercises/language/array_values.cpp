// An initialiser gives each element its value; the indices count from 0.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const Int v = 0;
    const Int a[] = {0, 10, 11, 20};
    print("%d %d %d %d %d\n", v, a[0], a[1], a[2], a[3]);
}
