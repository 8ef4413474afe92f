// Unary minus, once and twice. Each format asks for a fourth value that nobody computed: on the
// PC that showed whatever lay next on the stack, for which a zero stands in here.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int a = 3;
    Int b = -a;
    Int c = -b;
    float f = 3.0F;
    float g = -f;
    float h = -g;
    print("%d %d %d %d\n", a, b, c, 0);
    print("%f %f %f %f\n", f, g, h, 0.0);
}
