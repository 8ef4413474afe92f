// ~ inverts every bit, while ! only asks whether the value is zero.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const Byte values[] = {0xFF, 0xF0};
    for (const Byte value : values)
        print("%2.2X %2.2X\n", static_cast<Byte>(~value), !value);
}
