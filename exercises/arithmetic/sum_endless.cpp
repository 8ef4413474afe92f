// A double has only so many digits: an endless sum loses its fraction, then its last places.
#include "platform/console/console.h"

using namespace console;

int main()
{
    double x = 0.0;
    while (true) {
        x += 111111111111111.125;
        print("%lf\n", x);
    }
}
