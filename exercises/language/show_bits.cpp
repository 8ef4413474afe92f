// A mask that moves from bit to bit makes the pattern of a byte visible.
#include "platform/console/console.h"
#include "platform/console/text.h"

using namespace console;

namespace {

void print_bits(Byte value)
{
    char bits[9] = "";
    Byte mask = 1;
    for (Int position = 7; position >= 0; --position) {
        bits[position] = (value & mask) != 0 ? 'I' : '0';
        mask = static_cast<Byte>(mask << 1);
    }
    print("%s\n", bits);
    put_char('\n');
}

} // namespace

int main()
{
    char line[10] = "";
    print("Bitte einen Wert eingeben:");
    read_line(line);
    print_bits(static_cast<Byte>(to_int(line)));
}
