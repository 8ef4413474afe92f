// Parameters are copies: a function that swaps them changes nothing for its caller.
#include "platform/console/console.h"

using namespace console;

namespace {

void swap_copies(Int x, Int y)
{
    const Int held = x;
    x = y;    // NOLINT(clang-analyzer-deadcode.DeadStores)
    y = held; // NOLINT(clang-analyzer-deadcode.DeadStores)
}

} // namespace

int main()
{
    Int a = 10;
    Int b = 20;
    print("%d %d\n", a, b);
    swap_copies(a, b);
    print("%d %d\n", a, b);
}
