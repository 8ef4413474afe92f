// The result of an int function is the argument of a double function.
#include "platform/console/console.h"

using namespace console;

namespace {

Int square(Int n)
{
    return static_cast<Int>(n * n);
}

double tenth(Int n)
{
    return n / 10.0;
}

} // namespace

int main()
{
    print("%lf\n", tenth(square(99)));
}
