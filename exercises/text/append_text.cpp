// Appending to a string: the new text goes where the NUL was, and brings a NUL of its own.
#include "platform/console/console.h"

#include <algorithm>
#include <cstring>

using namespace console;

int main()
{
    char text[80] = "Aloha ";
    const char ending[] = "hey";

    print("Vorher: %s\n", text);
    std::ranges::copy(ending, text + std::strlen(text));
    print("Nachher: %s\n", text);
}
