// A static variable keeps its value from one call to the next.
#include "platform/console/console.h"

using namespace console;

namespace {

void count_once()
{
    static Int counter = 0;
    print("Vor der Veränderung: %d\n", counter);
    ++counter;
    print("Nach der Veränderung: %d\n", counter);
}

} // namespace

int main()
{
    count_once();
    count_once();
    count_once();
}
