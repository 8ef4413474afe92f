// Three kinds of output: a single character, a text and a formatted number.
#include "platform/console/console.h"

using namespace console;

int main()
{
    put_char('a');
    print("Hallo\n");
    print("%d\n", 4);
}
