// A table of reciprocals, in which if and else give the zero a line of its own.
#include "platform/console/console.h"

using namespace console;

int main()
{
    for (Int i = -10; i <= 10; ++i) {
        if (i == 0)
            print("*******************\n");
        else
            print("%lf\n", 1.0 / i);
    }
}
