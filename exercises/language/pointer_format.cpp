// Given the address of a double, the PC's "%lf" does not follow it: it takes the address itself
// and the 16-bit words after it for a number. Our print refuses that, so the words are laid out.
#include "platform/console/console.h"
#include "platform/console/memory.h"

#include <array>
#include <bit>

using namespace console;

int main()
{
    const double d = 9.9;
    const std::array<Unsigned, 8> passed = {address(&d), address(&d)};
    const auto taken = std::bit_cast<std::array<double, 2>>(passed);
    print("%lf %lf\n", taken[0], taken[1]);
}
