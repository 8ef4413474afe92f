// An array cannot be assigned: one string replaces another by being copied, NUL and all.
#include "platform/console/console.h"

#include <algorithm>

using namespace console;

int main()
{
    char old_text[] = "Alter Text";
    const char new_text[] = "Neuer Text";
    static_assert(sizeof new_text <= sizeof old_text);

    print("Vorher: %s %s\n", old_text, new_text);
    std::ranges::copy(new_text, old_text);
    print("Nachher: %s %s\n", old_text, new_text);
}
