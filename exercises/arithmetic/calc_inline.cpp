// A calculator written out in main, where two case labels share each operation.
#include "platform/console/console.h"

using namespace console;

int main()
{
    double a = 0.0;
    double b = 0.0;
    print("Bitte geben Sie zwei Fließkommawerte ein: ");
    read_numbers(a, b);

    print("Welche Operation soll ausgeführt werden:\n");
    print("A)ddition\nS)ubtraktion\n");
    print("M)ultiplikation\nD)ivision\n");
    print("Ihre Wahl: ");
    discard_rest_of_line();
    const Int operation = read_char();

    double result = 0.0;
    switch (operation) {
    case 'A':
    case 'a':
        result = a + b;
        break;
    case 'S':
    case 's':
        result = a - b;
        break;
    case 'M':
    case 'm':
        result = a * b;
        break;
    case 'D':
    case 'd':
        result = a / b;
        break;
    default:
        print("%c kenn ich nicht!\n", operation);
    }
    print("Das Berechnungsergebnis ist: %lf\n", result);
}
