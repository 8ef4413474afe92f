// The PC's printable characters beside their codes.
#include "platform/console/console.h"

using namespace console;

int main()
{
    for (Int code = 32; code <= 254; ++code)
        print("%4.4d: %2.2c\n", code, code);
}
