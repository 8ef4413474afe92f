// A duplicate on the heap has the same contents as its original, at another address.
#include "platform/console/console.h"
#include "platform/console/memory.h"
#include "platform/console/text.h"

#include <algorithm>
#include <cstring>

using namespace console;

int main()
{
    const char* const text = "Hallöchen, ich bin's";
    const auto size = static_cast<Unsigned>(std::strlen(text) + 1);
    auto copy = allocate<char>(size);
    if (!copy)
        return 1;
    std::copy_n(text, size, copy.get());

    print("%s\n%s\n", pc_text(text), pc_text(copy.get())); // both are in UTF-8, like this source
    print("%X %X\n", address(text), address(copy.get()));
    copy.reset(); // gives the block back to the heap
}
