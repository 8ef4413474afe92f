// Given their addresses, a function can swap its caller's variables.
#include "platform/console/console.h"

using namespace console;

namespace {

void swap_words(Int* x, Int* y)
{
    const Int held = *x;
    *x = *y;
    *y = held;
}

} // namespace

int main()
{
    Int a = 10;
    Int b = 20;
    print("%d %d\n", a, b);
    swap_words(&a, &b);
    print("%d %d\n", a, b);
}
