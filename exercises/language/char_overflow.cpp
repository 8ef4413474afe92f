// One step past its largest value, a char wraps to its smallest.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Byte unsigned_char = 255;
    Char signed_char = 127;
    ++unsigned_char;
    ++signed_char;
    print("uc: %d\nsc: %d\n", unsigned_char, signed_char);
}
