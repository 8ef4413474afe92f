// A calculator in a loop: the dialogue is repeated for as long as the user answers "j".
#include "platform/console/console.h"

using namespace console;

namespace {

Int ask_operation()
{
    print("Welche Operation soll ausgeführt werden:\n");
    print("A)ddition\nS)ubtraktion\n");
    print("M)ultiplikation\nD)ivision\n");
    print("Ihre Wahl: ");
    discard_rest_of_line();
    Int letter = read_char();
    if (letter >= 'A' && letter <= 'Z')
        letter += 'a' - 'A';
    return letter;
}

double calculate(Int operation, double a, double b)
{
    switch (operation) {
    case 'a':
        return a + b;
    case 's':
        return a - b;
    case 'm':
        return a * b;
    case 'd':
        return a / b;
    default:
        print("%c kenn ich nicht!\n", operation);
        return 0.0;
    }
}

} // namespace

int main()
{
    use_binary_streams();

    double a = 0.0;
    double b = 0.0;
    Int answer = 'j';
    while (answer == 'j') {
        print("Bitte geben Sie zwei Fließkommawerte ein: ");
        read_numbers(a, b);
        const Int operation = ask_operation();
        const double result = calculate(operation, a, b);
        print("Berechnungsergebnis ist: %lf\n", result);

        print("Weitermachen? (j/n): ");
        discard_rest_of_line();
        answer = read_char();
    }
}
