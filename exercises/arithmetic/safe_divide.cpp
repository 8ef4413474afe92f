// Checking the input before using it, and telling by the exit status what was wrong.
#include "platform/console/console.h"

#include <limits>

using namespace console;

int main()
{
    Int number = 0;
    Int divisor = 0;
    print("Zwei Werte zur Division bitte: ");
    if (!read_numbers(number, divisor)) {
        print("Fehler, Abbruch\n");
        return 1;
    }

    const bool overflows = number == std::numeric_limits<Int>::min() && divisor == -1;
    if (divisor == 0 || overflows) {
        print("Fehler, Abbruch\n");
        return 2;
    }
    print("%d\n", number / divisor);
}
