// A compound assignment takes its whole right side, as if that stood in parentheses.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 5;
    const Int b = 5;
    a *= b + 5;
    print("%d %d\n", a, b);
}
