// Nested loops: the outer one picks the table, the inner one prints its rows.
#include "platform/console/console.h"

using namespace console;

int main()
{
    print("Mutliplikationstabellen von 1 bis 10\n\n");
    for (Int i = 1; i <= 10; ++i) {
        print("Multiplikationstabelle für 1 * X:\n");
        for (Int j = 1; j <= 10; ++j)
            print("%d x %d = %d\n", i, j, i * j);
    }
}
