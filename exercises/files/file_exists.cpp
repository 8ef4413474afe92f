// Finding out whether a file exists by trying to open it.
#include "platform/console/console.h"
#include "platform/console/file.h"

using namespace console;

int main(int argc, char* argv[])
{
    const char* const name = argc > 1 ? argv[1] : nullptr;
    const File file(name, Access::read, Mode::text);
    if (file.is_open())
        print("%s existiert\n", HostText{name});
    else
        print("%s existiert nicht\n", HostText{name});
}
