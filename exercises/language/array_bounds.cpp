// Nobody checks an index: it is only turned into an address, and that wraps in 16 bits. The array
// lies in a larger block here, so that every read stays within the program's own storage.
#include "platform/console/console.h"

using namespace console;

int main()
{
    constexpr Int ARRAY_START = 100;
    Int memory[2 * ARRAY_START] = {};
    for (Int i = 0; i < 10; ++i)
        memory[ARRAY_START + i] = i;

    const auto element = [&memory](Int index) {
        const auto byte_offset = static_cast<Unsigned>((ARRAY_START + index) * sizeof(Int));
        return memory[byte_offset / sizeof(Int)];
    };

    print("Zugriff vorm Array   : %d\n", element(-99));
    print("Zugriff im Array     : %d\n", element(5));
    print("Zugriff hinterm Array: %d\n", element(99));
    print("Zugriff ganz weit weg: %d\n", element(32767)); // the place just before the array
}
