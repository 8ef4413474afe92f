// An array is passed by its address, so a function changes the caller's own elements.
#include "platform/console/console.h"

using namespace console;

namespace {

void print_int_array(const Int* values, Int count)
{
    for (Int i = 0; i < count; ++i)
        print("%d ", values[i]);
    print("\n");
}

void scale_by_index(Int* values, Int count)
{
    for (Int i = 0; i < count; ++i)
        values[i] *= i;
}

} // namespace

int main()
{
    constexpr Int COUNT = 5;
    Int values[COUNT] = {1, 2, 3, 4, 5};
    print_int_array(values, COUNT);
    scale_by_index(values, COUNT);
    print_int_array(values, COUNT);
}
