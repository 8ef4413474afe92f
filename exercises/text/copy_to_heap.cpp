// A copy of a string needs one byte more than the string is long: the NUL.
#include "platform/console/console.h"
#include "platform/console/memory.h"

#include <cstring>

using namespace console;

int main()
{
    use_binary_streams();

    const char* const text = "HUHU";
    const auto length = static_cast<Int>(std::strlen(text));
    print("s1 ist %d Zeichen lang\n", length);

    const auto copy = allocate<char>(length + 1);
    if (!copy)
        return 1;
    for (Int i = 0; i < length; ++i)
        copy[i] = text[i];
    copy[length] = '\0';
    print("s2: %s\n", copy.get());
}
