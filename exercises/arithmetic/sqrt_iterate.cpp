// An endless loop: the root of the root of the root of 2 falls to 1 and stays there.
#include "platform/console/console.h"

#include <cmath>

using namespace console;

int main()
{
    double x = 2.0;
    while (true) {
        print("%lf\n", x);
        x = std::sqrt(x);
    }
}
