// A character's code is the index of its counter. The counters have 8 bits, and wrap after 127.
#include "platform/console/console.h"

using namespace console;

int main()
{
    use_binary_streams();

    Char counts[256] = {};
    for (Int code = read_char(); code != END_OF_INPUT; code = read_char())
        ++counts[code];

    print("Zeichenstatistik:\n\n");
    for (Int code = 0; code < 255; ++code) {
        if (code < ' ')
            print("ASCII: %3.3d Zeichen: ND Häufigkeit: %d\n", code, counts[code]);
        else
            print("ASCII: %3.3d Zeichen: %2.2c Häufigkeit: %d\n", code, code, counts[code]);
    }
}
