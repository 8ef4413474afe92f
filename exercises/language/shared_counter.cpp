// Why a loop variable should not be global: the inner loop keeps setting the outer one back,
// and the program never ends.
#include "platform/console/console.h"

using namespace console;

namespace {

Int counter;

void count_to_three()
{
    for (counter = 0; counter < 3; ++counter)
        print("%d\n", counter);
}

} // namespace

int main()
{
    for (counter = 0; counter < 10; ++counter) {
        print("%d\n", counter);
        count_to_three();
    }
}
