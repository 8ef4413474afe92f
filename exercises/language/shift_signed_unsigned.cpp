// A right shift copies the sign into a signed byte, and a zero into an unsigned one.
#include "platform/console/console.h"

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
    auto s = static_cast<Char>(0x80);
    Byte u = 0x80;
    for (Int pass = 0; pass < 8; ++pass) {
        print("signed Variable: ");
        print_bits(static_cast<Byte>(s));
        print("unsigned Variable: ");
        print_bits(u);
        print("Verschiebungen werden vorgenommen\n");
        u >>= 1;
        s >>= 1;
    }
}
