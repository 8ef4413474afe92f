// A loop that reads single characters sees every one of them, the line end too.
#include "platform/console/console.h"

using namespace console;

int main()
{
    Int character = 'x';
    while (character != 'a' && character != END_OF_INPUT) {
        print("Bitte geben Sie das Zeichen a zum Abbruch der Schleife ein");
        character = read_char();
    }
}
