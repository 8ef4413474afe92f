// Assignment copies a double exactly.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const double d = 99.99;
    const double second = d;
    const double third = d;
    print("%lf %lf %lf\n", d, second, third);
}
