// Two ints divide with a fraction once they are converted to double.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int one = 1;
    Int three = 3;
    print("%lf\n", static_cast<double>(one) / three);
}
