// A character is its code: only the format decides which of the two is printed.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const char letter = 'a';
    const Int code = 97;
    print("%c ist in ASCII:          %d\n", letter, code);
    print("%c ist wirklich in ASCII: %d\n", letter, letter);
}
