// A variable declared beside an array is no part of it, and has a value of its own.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int v = 0;
    const Int a[] = {0, 1, 2, 3};
    print("%d %d %d %d %d\n", v, a[0], a[1], a[2], a[3]);

    if (v == a[1])
        print("v enthält den Wert von a[1]: %d %d\n", v, a[1]);
    else
        print("oder auch nicht! %d %d\n!", v, a[1]);

    v = 99;
    print("%d\n", v);
}
