// A switch cannot select on a double, but a chain of comparisons can.
#include "platform/console/console.h"

using namespace console;

int main()
{
    double value = 0.0;
    print("Bitte einen Wert [1.0, 1.5, 2.0] eingeben");
    read_number(value);

    if (value == 1.0)
        print("Einskommanull\n");
    else if (value == 1.5)
        print("Einskommafünf\n");
    else if (value == 2.0)
        print("Zweikommanull\n");
    else
        print("Gilt nicht!\n");
}
