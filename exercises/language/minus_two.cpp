// Two's complement: a bit pattern whose highest bit is set is a negative int.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const auto number = static_cast<Int>(0xFFFE);
    print("%d\n", number);
}
