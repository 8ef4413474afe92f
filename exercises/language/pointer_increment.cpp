// Where ++ stands decides whether the pointer moves or the value grows, and when.
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    Int a[] = {1, 2, 3};
    Int r[] = {0, 0, 0};

    Int* p = a;
    r[0] = *p++;
    p = a;
    r[1] = *++p;
    p = a;
    r[2] = ++*p;

    print("%X\n", address(a));
    print("%d %d %d\n", r[0], r[1], r[2]);
}
