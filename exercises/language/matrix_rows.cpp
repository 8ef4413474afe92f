// A matrix is stored row after row, so one running index can reach all of its elements.
#include "platform/console/console.h"

#include <cstddef>
#include <cstring>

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

    // A pointer to Int may not leave its row, but a pointer to bytes may cross the whole matrix.
    auto* const storage = reinterpret_cast<std::byte*>(&m);
    for (Int k = 0; k < ROWS * COLUMNS; ++k)
        std::memcpy(storage + k * sizeof(Int), &k, sizeof(Int));
    print_matrix();
}
