// Unary minus, once and twice. Each format asks for a fourth value that nobody computed: on the
// PC that showed whatever lay next on the stack, for which a zero stands in here.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const Int a = 3;
    const Int b = -a;
    const Int c = -b;
    const float f = 3.0F;
    const float g = -f;
    const float h = -g;
    print("%d %d %d %d\n", a, b, c, 0);
    print("%f %f %f %f\n", f, g, h, 0.0);
}
