// A table of pointers owns no text. Two of these three point to the same buffer, so the third
// sentence replaces the second.
#include "platform/console/console.h"

using namespace console;

int main()
{
    use_binary_streams();

    constexpr Unsigned BUFFER_SIZE = 80;
    char first[BUFFER_SIZE] = "";
    char second[BUFFER_SIZE] = "";
    char* const sentences[] = {first, second, second};
    for (char* sentence : sentences) {
        print("Ein Satz: ");
        read_line({sentence, BUFFER_SIZE});
    }

    print("Wenn Sie 0 eingeben endet das Programm\n");
    for (Int choice = read_char(); choice != '0' && choice != END_OF_INPUT; choice = read_char()) {
        const int number = choice - '0';
        if (number >= 1 && number <= 3)
            print("Satz #%d : %s\n", number, sentences[number - 1]);
        discard_rest_of_line();
    }
}
