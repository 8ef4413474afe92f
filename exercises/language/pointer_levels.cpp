// A pointer is a variable with an address of its own, which another pointer can hold.
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    Int x = 99;
    Int* p = &x;
    Int* q = &x;
    print("%X %X %X %X %X\n", address(&x), address(p), address(q), address(&p), address(&q));
    print("%d %d %d\n", x, *p, *q);

    Int* r = &x;
    Int** pp = &r;
    print("%X %X %X %X %X\n", address(&x), address(r), address(&r), address(pp), address(&pp));
    print("%d %d %d\n", x, *r, **pp);
}
