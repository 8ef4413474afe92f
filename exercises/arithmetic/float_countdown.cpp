// An int counts the passes of the loop while a float counts down through zero.
#include "platform/console/console.h"

using namespace console;

int main()
{
    float f = 5.0F;
    for (Int i = 0; i < 10; ++i) {
        f -= 1.0F;
        print("%d %f\n", i, f);
    }
}
