// Integer division truncates toward zero, and the remainder takes the sign of the number.
#include "platform/console/console.h"

#include <limits>

using namespace console;

int main()
{
    use_binary_streams();

    Int number = 0;
    Int divisor = 0;
    print("Bitte geben Sie eine Zahl und einen Divisor an: ");
    read_numbers(number, divisor);

    const bool overflows = number == std::numeric_limits<Int>::min() && divisor == -1;
    if (divisor == 0 || overflows) {
        print("Fehler, Abbruch\n");
        return 2;
    }
    print("%d  /  %d = %d\n", number, divisor, number / divisor);
    print("%d mod %d = %d\n", number, divisor, number % divisor);
}
