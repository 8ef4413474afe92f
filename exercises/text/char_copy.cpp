// Copying the input character by character. It takes an int to tell every byte from the end.
#include "platform/console/console.h"

using namespace console;

int main()
{
    for (Int character = read_char(); character != END_OF_INPUT; character = read_char())
        put_char(character);
}
