// The characters of a string can be reached by an index or through a pointer.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const char first[] = "Aloha, ";
    const char second[] = "hey!";
    for (Int i = 0; first[i] != '\0'; ++i)
        print("%c ", first[i]);
    for (const char* next = second; *next != '\0'; ++next)
        print("%c ", *next);
    print("\n");
}
