// Without "\n" the cursor stays behind the text.
#include "platform/console/console.h"

using namespace console;

int main()
{
    print("Hallo, wie gehts?");
}
