// Compound assignments that multiply and divide.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 4;
    a *= 4;
    print("%d\n", a);
    a /= 2;
    print("%d\n", a);
}
