// A table of pointers owns no text. Two of these three point to the same buffer, so the third
// sentence replaces the second.
#include "platform/console/console.h"

#include <span>

using namespace console;

int main()
{
    use_binary_streams();

    char first[80] = "";
    char second[80] = "";
    const std::span<char> sentences[] = {first, second, second};
    for (const std::span<char> sentence : sentences) {
        print("Ein Satz: ");
        read_line(sentence);
    }

    print("Wenn Sie 0 eingeben endet das Programm\n");
    for (Int choice = read_char(); choice != '0' && choice != END_OF_INPUT; choice = read_char()) {
        const int number = choice - '0';
        if (number >= 1 && number <= 3)
            print("Satz #%d : %s\n", number, sentences[number - 1].data());
        discard_rest_of_line();
    }
}
