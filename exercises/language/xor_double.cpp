// A double is eight bytes. Exclusive or with a key scrambles them, and the same key restores them.
#include "platform/console/console.h"

#include <cstddef>
#include <span>

using namespace console;

int main()
{
    constexpr std::byte KEY{0x5A};
    double d = 9.9;
    const auto bytes = std::as_writable_bytes(std::span(&d, 1));
    print("Vorher: %lf\n", d);

    for (std::byte& byte : bytes)
        byte ^= KEY;
    print("Nachher: %lf\n", d);

    for (std::byte& byte : bytes)
        byte ^= KEY;
    print("Zurück: %lf\n", d);
}
