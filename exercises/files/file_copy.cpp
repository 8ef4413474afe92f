// Copying a binary file in blocks, every byte unchanged.
#include "platform/console/console.h"
#include "platform/console/file.h"

#include <string_view>

using namespace console;

namespace {

int cannot_open(const char* name, int status)
{
    print("Fehler beim Öffnen von %s\n", HostText{name});
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        print("Aufruf: %s Quelle Ziel\n", HostText{argv[0]});
        return 1;
    }
    const char* const source_name = argv[1];
    const char* const target_name = argv[2];

    File source(source_name, Access::update, Mode::binary);
    if (!source.is_open())
        return cannot_open(source_name, 2);
    if (source.is_same_as(target_name)) // opening the target would empty the source
        return cannot_open(target_name, 3);
    File target(target_name, Access::create, Mode::binary);
    if (!target.is_open())
        return cannot_open(target_name, 3);

    char buffer[1024];
    while (!target.failed()) {
        const std::string_view block = source.read_block(buffer);
        if (block.empty())
            break;
        target.write(block);
    }

    const bool all_read = source.close();
    const bool all_written = target.close();
    if (!all_read || !all_written) {
        print_error("Fehler\n");
        return 4;
    }
}
