// The size of a file takes a long: an int ends at 32767.
#include "platform/console/console.h"
#include "platform/console/file.h"

#include <optional>

using namespace console;

int main(int argc, char* argv[])
{
    const char* const name = argc > 1 ? argv[1] : nullptr;
    File file(name, Access::update, Mode::binary);
    const std::optional<Long> size = file.is_open() ? file.move_to_end() : std::nullopt;
    if (!size) {
        print_error("Fehler bei Datei <%s>\n", HostText{name});
        return 1;
    }
    print("Dateigrösse von %s: %ld\n", HostText{name}, *size);
}
