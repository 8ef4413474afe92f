// AND with a mask tells whether a bit is set.
#include "platform/console/console.h"

using namespace console;

int main()
{
    constexpr Byte MASK = 0x80;
    const Byte values[] = {129, 1};
    for (const Byte value : values) {
        print("Erstes Bit in %2.2X ", value);
        if ((value & MASK) != 0)
            print("gesetzt\n");
        else
            print("nicht gesetzt\n");
    }
}
