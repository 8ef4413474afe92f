// Walking along a string with a pointer, up to its NUL.
#include "platform/console/console.h"

using namespace console;

int main()
{
    const char text[81] = "          Ein Text mit Leerzeichen";

    const char* next = text;
    while (*next == ' ')
        ++next;
    for (; *next != '\0'; ++next) {
        if (*next != ' ')
            put_char(*next);
    }
}
