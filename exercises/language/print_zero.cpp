// A double is printed with six decimals, even when it is zero.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const double zero = 0.0;
    print("%lf\n", zero);
}
