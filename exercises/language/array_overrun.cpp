// Writing past the end of one array overwrites its neighbour. Both lie in one block here,
// so that the overrun stays within the program's own storage.
#include "platform/console/console.h"

using namespace console;

int main()
{
    use_binary_streams();

    constexpr Int LENGTH = 10;
    Int block[2 * LENGTH] = {};
    Int* const b = block;
    Int* const a = block + LENGTH;

    for (Int i = 0; i < LENGTH; ++i)
        a[i] = 1;
    for (Int i = 0; i < 2 * LENGTH; ++i)
        b[i] = 2;
    print("a[0] = %d\n", a[0]);
    print("Fertig\n");
}
