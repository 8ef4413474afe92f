// A format converts nothing: given a double, the PC's "%d" shows the lowest 16 of its 64 bits.
// Our print refuses the mismatch, so the bits are handed over in the open.
#include "platform/console/console.h"

#include <bit>
#include <cstdint>

using namespace console;

int main()
{
    Int one = 1;
    Int three = 3;
    const double third = static_cast<double>(one) / three;
    const auto lowest_bits = static_cast<Int>(std::bit_cast<std::uint64_t>(third));
    print("%d\n", lowest_bits);
}
