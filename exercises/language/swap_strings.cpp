// Two texts change places when their pointers do, and that takes pointers to the pointers.
#include "platform/console/console.h"

using namespace console;

namespace {

void swap_words(const char** x, const char** y)
{
    const char* const held = *x;
    *x = *y;
    *y = held;
}

} // namespace

int main()
{
    const char* first = "hey";
    const char* second = "Aloha, ";
    print("%s %s\n", first, second);
    swap_words(&first, &second);
    print("%s %s\n", first, second);
}
