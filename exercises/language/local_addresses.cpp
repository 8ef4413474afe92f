// Each local array has a stretch of the stack to itself.
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    char first[20] = {};
    char second[20] = {};
    char third[10] = {};
    print("%4.4X %4.4X %4.4X\n", address(first), address(second), address(third));
}
