// Sorting the characters of the input into classes by comparing their codes.
#include "platform/console/console.h"

using namespace console;

// Each character read adds one to total and one to a single class, so the five classes sum to
// total. The letter ranges hold only a to z and A to Z, so an umlaut or a newline counts under
// others. The counts are printed once the input has ended.
int main()
{
    Int total = 0;
    Int blanks = 0;
    Int digits = 0;
    Int capitals = 0;
    Int small_letters = 0;
    Int others = 0;
    for (Int c = read_char(); c != END_OF_INPUT; c = read_char()) {
        ++total;
        if (c == ' ')
            ++blanks;
        else if (c >= '0' && c <= '9')
            ++digits;
        else if (c >= 'a' && c <= 'z')
            ++small_letters;
        else if (c >= 'A' && c <= 'Z')
            ++capitals;
        else
            ++others;
    }

    print("In der Eingabe waren %d Zeichen, davon\n", total);
    print("Leerzeichen     : %d\n", blanks);
    print("Ziffern         : %d\n", digits);
    print("Großbuchstaben  : %d\n", capitals);
    print("Kleinbuchstaben : %d\n", small_letters);
    print("Sonstige Zeichen: %d\n", others);
}
