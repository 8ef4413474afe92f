// A function may return the address of its own buffer only if that buffer is static.
#include "platform/console/console.h"

using namespace console;

namespace {

const char* read_line()
{
    static char line[82];
    console::read_line(line);
    return line;
}

} // namespace

int main()
{
    print("%s\n", read_line());
}
