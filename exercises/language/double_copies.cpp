// Assignment copies a double exactly.
#include "platform/console/console.h"

using namespace console;

int main()
{
    double d = 99.99;
    double second = d;
    double third = d;
    print("%lf %lf %lf\n", d, second, third);
}
