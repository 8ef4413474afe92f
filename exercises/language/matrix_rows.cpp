// A matrix is stored row after row, so one running index can reach all of its elements.
#include "platform/console/console.h"

using namespace console;

int main()
{
    constexpr Int ROWS = 2;
    constexpr Int COLUMNS = 3;
    Int m[ROWS][COLUMNS] = {{10, 11, 12}, {13, 14, 15}};

    const auto print_matrix = [&m] {
        for (const auto& row : m) {
            for (const Int element : row)
                print("%d ", element);
            print("\n");
        }
    };

    print_matrix();
    for (Int k = 0; k < ROWS * COLUMNS; ++k)
        m[k / COLUMNS][k % COLUMNS] = k;
    print_matrix();
}
