// The first program.
#include "platform/console/console.h"

using namespace console;

int main()
{
    print("Hello, world\n");
}
