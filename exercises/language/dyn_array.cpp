// An array whose size is known only at run time comes from the heap, which may refuse it.
#include "platform/console/console.h"
#include "platform/console/memory.h"

using namespace console;

int main()
{
    use_binary_streams();

    Int n = 0;
    print("Wie groß soll das Array sein? ");
    read_number(n);

    auto values = allocate<Int>(static_cast<Unsigned>(n * sizeof(Int)));
    if (!values) {
        print("Speicherfehler\n");
        return 0;
    }

    for (Int i = 0; i < n; ++i) {
        discard_rest_of_line();
        print("Einen Wert: ");
        read_number(values[i]);
    }

    print("Ihre Eingabe war: \n");
    for (Int i = 0; i < n; ++i)
        print("%d\n", values[i]);

    values.reset(); // gives the block back to the heap
}
