// A table of reciprocals, in which an if keeps the loop from dividing by zero.
#include "platform/console/console.h"

using namespace console;

int main()
{
    use_binary_streams();

    for (Int i = -10; i <= 10; ++i) {
        if (i != 0)
            print("1.0 / %d = %lf\n", i, 1.0 / i);
    }
}
