// A record and a table of records that have their values before the program starts.
#include "platform/console/console.h"

using namespace console;

namespace {

struct error_entry {
    Int code;
    const char* text;
};

constexpr error_entry UNKNOWN_ERROR = {77, "Unbekannter Fehler"};

constexpr error_entry ERRORS[] = {
    {0, "Alles OK"},
    {10, "Allg. Fehler"},
    {100, "Interner Fehler"},
};

} // namespace

int main()
{
    print("Error %d: %s\n", UNKNOWN_ERROR.code, UNKNOWN_ERROR.text);
    for (const error_entry& entry : ERRORS)
        print("Error %d: %s\n", entry.code, entry.text);
}
