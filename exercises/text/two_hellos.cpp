// A string literal is short for the list of its characters and a NUL.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const char spelt[] = {'H', 'a', 'l', 'l', 'o', '\0'};
    const char quoted[] = "Hallo";
    print("%s, %s\n", spelt, quoted);
}
