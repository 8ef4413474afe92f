// Functions that are defined before main can be called from it.
#include "platform/console/console.h"

using namespace console;

namespace {

void print_first_number()
{
    print("%d\n", 4711);
}

void print_second_number()
{
    print("%d\n", 815);
}

} // namespace

int main()
{
    print_first_number();
    print_second_number();
}
