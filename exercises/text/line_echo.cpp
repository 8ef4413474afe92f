// Copying the input to the output line by line.
#include "platform/console/console.h"

using namespace console;

int main()
{
    char line[82] = "";
    while (read_line(line))
        print("%s\n", line);
}
