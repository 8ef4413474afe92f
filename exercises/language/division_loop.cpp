// A loop's condition is worked out anew before every pass, here with a truncating division.
#include "platform/console/console.h"

using namespace console;

namespace {

Int limit;

} // namespace

int main()
{
    limit = 1;
    Int a = 100;
    while (limit < a / 10) {
        print("%d %d %d\n", limit, a, a / 10);
        --a;
    }
    print("%d %d\n", limit, a);
}
