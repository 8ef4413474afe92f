// Reading a number as a line of text, converting it and checking its range.
#include "platform/console/console.h"
#include "platform/console/text.h"

using namespace console;

int main()
{
    char line[10] = "";
    print("Bitte geben Sie einen Wert zwischen 1 und 9 ein: ");
    read_line(line);

    const Int value = to_int(line);
    if (value >= 1 && value <= 9)
        print("Eingabe ist in Ordnung\n");
    else
        print("Eingabefehler\n");
}
