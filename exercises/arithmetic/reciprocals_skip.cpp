// A table of reciprocals, in which continue passes over the zero.
#include "platform/console/console.h"

using namespace console;

int main()
{
    use_binary_streams();

    for (Int i = -10; i <= 10; ++i) {
        if (i == 0)
            continue;
        print("1.0 / %d = %lf\n", i, 1.0 / i);
    }
}
