// A pointer moves in steps of the size of what it points to.
#include "platform/console/console.h"

using namespace console;

namespace {

// A real pointer may not be moved outside an array, so this one is only the PC's 16 bits.
template <class Element>
struct Pointer {
    Unsigned address;

    Pointer operator+(int steps) const
    {
        return {static_cast<Unsigned>(address + steps * sizeof(Element))};
    }
    Pointer operator-(int steps) const { return *this + -steps; }
};

} // namespace

int main()
{
    Pointer<Char> to_char{0x4711};
    Pointer<Int> to_int{0x4711};
    Pointer<Long> to_long{0x4711};

    to_char = to_char + 1;
    to_int = to_int + 1;
    to_long = to_long + 1;
    print("%X %X %X\n", to_char.address, to_int.address, to_long.address);
    print("%X %X %X\n", (to_char - 2).address, (to_int - 2).address, (to_long - 2).address);
}
