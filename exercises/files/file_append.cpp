// A file opened for appending keeps what it holds and grows at its end.
#include "platform/console/console.h"
#include "platform/console/file.h"

using namespace console;

int main()
{
    char name[20] = "";
    print("Datei, an die Text angehängt werden soll:");
    read_line(name);

    File file(host_file_name(name).c_str(), Access::append, Mode::text);
    if (!file.is_open()) {
        print_error("Fehler\n");
        return 1;
    }

    char line[82] = "";
    while (!file.failed()) {
        print(" >> ");
        if (!read_line(line))
            break;
        file.write(line);
        file.write("\n");
        file.flush(); // what was typed is safe even if the program is interrupted
    }

    if (!file.close() || input_failed()) {
        print_error("Fehler\n");
        return 4;
    }
}
