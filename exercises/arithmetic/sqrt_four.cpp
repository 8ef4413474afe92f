// An int is widened to a double before its root is taken.
#include "platform/console/console.h"

#include <cmath>

using namespace console;

int main()
{
    const Int number = 4;
    print("%d %lf\n", number, std::sqrt(static_cast<double>(number)));
}
