// A union holds one of its members at a time, and a letter beside it remembers which.
#include "platform/console/console.h"

using namespace console;

namespace {

// Main first fills ten records from the input and then prints them. In both loops the letter in
// type picks the union member, so the two switches must agree on what each letter means. With any
// other letter the value stays zeroed and is not printed.
struct typed_value {
    Int type;
    union {
        char c;
        Int i;
        double d;
    } value;
};

} // namespace

int main()
{
    typed_value records[10] = {};

    for (auto& [type, value] : records) {
        discard_rest_of_line();
        print("Datentyp (c; i; d): ");
        type = read_char();
        discard_rest_of_line();
        print("Wert: ");
        switch (type) {
        case 'c': {
            const Int character = read_char();
            // The end of the input is no character, so a NUL is stored in its place.
            value.c = character == END_OF_INPUT ? '\0' : static_cast<char>(character);
            break;
        }
        case 'i':
            // The zeroed union starts with c active; this assignment makes i the active member
            // before read_number is given it.
            value = {.i = 0};
            read_number(value.i);
            break;
        case 'd':
            value = {.d = 0.0};
            read_number(value.d);
            break;
        default:
            break;
        }
    }

    Int number = 0;
    for (const auto& [type, value] : records) {
        print("%d. Wert: ", ++number);
        print("%c-Typ mit Wert ", type);
        switch (type) {
        case 'c':
            print("%c\n", value.c);
            break;
        case 'i':
            print("%d\n", value.i);
            break;
        case 'd':
            print("%lf\n", value.d);
            break;
        default:
            break;
        }
    }
}
