// One file seen in two ways: every byte of a binary stream, or the characters of a text stream.
#include "platform/console/console.h"
#include "platform/console/file.h"
#include "platform/console/text.h"

using namespace console;

int main()
{
    char name[82] = "";
    char answer[10] = "";
    print("Welche Datei soll ich lesen?");
    read_line(name);
    print("Binär oder als Text?");
    read_line(answer);

    if (answer == pc_text("Binär")) {
        File file(host_file_name(name).c_str(), Access::update, Mode::binary);
        if (!file.is_open()) {
            print_error("Fehler\n");
            return 1;
        }
        for (Int byte = file.read_char(); byte != END_OF_INPUT; byte = file.read_char())
            print("%2.2X ", byte);
    } else {
        File file(host_file_name(name).c_str(), Access::read, Mode::text);
        if (!file.is_open()) {
            print_error("Fehler\n");
            return 2;
        }
        for (Int c = file.read_char(); c != END_OF_INPUT; c = file.read_char())
            print("%2.2c ", c);
    }
}
