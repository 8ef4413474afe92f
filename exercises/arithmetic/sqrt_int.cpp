// A double loses its fraction on the way into an int parameter.
#include "platform/console/console.h"

#include <cmath>

using namespace console;

namespace {

void print_int(Int number)
{
    print("%d\n", number);
}

} // namespace

int main()
{
    print_int(static_cast<Int>(std::sqrt(99.0)));
}
