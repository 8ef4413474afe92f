// Comparing a typed name with a known one.
#include "platform/console/console.h"

#include <string_view>

using namespace console;

int main()
{
    char name[20] = "";
    print("Ihr Vorname: ");
    read_line(name);

    if (std::string_view(name) == "Zorni")
        print("Hallo, alter Freund\n");
    else
        print("Guten Tag %s\n", name);
}
