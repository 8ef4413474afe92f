// A duplicate on the heap has the same contents as its original, at another address.
#include "platform/console/console.h"
#include "platform/console/memory.h"
#include "platform/console/text.h"

#include <algorithm>
#include <string>

using namespace console;

int main()
{
    const std::string text = pc_text("Hallöchen, ich bin's");
    const auto copy = allocate<char>(static_cast<Unsigned>(text.size() + 1));
    if (!copy)
        return 1;
    std::copy_n(text.c_str(), text.size() + 1, copy.get());

    print("%s\n%s\n", text, copy.get());
    print("%X %X\n", address(text.c_str()), address(copy.get()));
}
