// Recognising a typed word by comparing it with each known one, byte for byte.
#include "platform/console/console.h"

#include <string_view>

using namespace console;

int main()
{
    char line[80] = "";
    print("Bitte geben Sie Fertig oder Abbruch ein: ");
    read_line(line);

    const std::string_view word = line;
    if (word == "Fertig")
        print("Fertig\n");
    else if (word == "Abbruch")
        print("Abbruch\n");
    else
        print("Eingabe unbekannt\n");
}
