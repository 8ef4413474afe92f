// Exclusive or with one key both enciphers and deciphers. A character equal to the key turns
// into a NUL, which hides the rest of the text but loses none of it.
#include "platform/console/console.h"

#include <span>

using namespace console;

int main()
{
    char text[] = "Aloha, hey";
    const std::span<char> characters(text, sizeof text - 1);
    print("Buchstabe: ");
    const auto key = static_cast<char>(read_char());

    for (char& character : characters)
        character ^= key;
    print("Verschlüsselt: %s\n", text);

    for (char& character : characters)
        character ^= key;
    print("Entschlüsselt: %s\n", text);
}
