// Reading two floating-point numbers and printing their sum.
#include "platform/console/console.h"

using namespace console;

int main()
{
    double a = 0.0;
    double b = 0.0;
    print("Bitte geben Sie zwei Fließkommawerte ein: ");
    read_numbers(a, b);
    print("Die Summe der Werte ist: %lf\n", a + b);
}
