// Arrays as arguments: a string tells its own end by its NUL, any other array needs its count.
#include "platform/console/console.h"

using namespace console;

namespace {

void print_chars(const char* text)
{
    for (; *text != '\0'; ++text)
        put_char(*text);
    put_char('\n');
}

void print_int_array(const Int* values, Int count)
{
    for (Int i = 0; i < count; ++i)
        print("%d ", values[i]);
    print("\n");
}

} // namespace

int main()
{
    const Int values[4] = {1, 2, 3, 4};
    char line[82] = "";
    print("Einen Satz bitte: ");
    read_line(line);
    print_chars(line);
    print_int_array(values, 4);
}
