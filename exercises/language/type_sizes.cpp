// sizeof tells how many bytes each of the PC's types takes.
#include "platform/console/console.h"

using namespace console;

int main()
{
    print("Datentyp-Größen\n\n");
    print("char: %d\n", sizeof(Char));
    print("int: %d\n", sizeof(Int));
    print("short int: %d\n", sizeof(Short));
    print("long int: %d\n", sizeof(Long));
    print("float: %d\n", sizeof(float));
    print("double: %d\n", sizeof(double));
}
