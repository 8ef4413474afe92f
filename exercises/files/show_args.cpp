// The command line reaches main as a count and a table of words, the program's name first.
#include "platform/console/console.h"

using namespace console;

int main(int argc, char* argv[])
{
    const int count = argc - 1;
    print("Sie gaben %d Argumente an\n", count);
    print("Der Programmname ist %s\n", HostText{argv[0]});
    if (count > 0) {
        print("Die einzelnen Argumente:\n");
        for (int i = 1; i <= count; ++i)
            print("%d : %s\n", i, HostText{argv[i]});
    }
}
