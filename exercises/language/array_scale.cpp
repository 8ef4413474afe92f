// An array is passed by its address, so a function changes the caller's own elements.
#include "platform/console/console.h"

#include <cstddef>
#include <span>

using namespace console;

namespace {

void print_int_array(std::span<const Int> values)
{
    for (const Int value : values)
        print("%d ", value);
    print("\n");
}

void scale_by_index(std::span<Int> values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] *= static_cast<Int>(i);
}

} // namespace

int main()
{
    Int values[] = {1, 2, 3, 4, 5};
    print_int_array(values);
    scale_by_index(values);
    print_int_array(values);
}
