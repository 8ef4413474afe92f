// Exclusive or with a mask switches a bit on and off in turn.
#include "platform/console/console.h"

using namespace console;

int main()
{
    use_binary_streams();

    constexpr Byte MASK = 0x80;
    Byte x = 0;
    for (Int i = 0; i < 10; ++i) {
        print("%2.2X\n", x);
        x ^= MASK;
    }
}
