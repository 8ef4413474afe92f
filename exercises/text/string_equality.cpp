// The == of two strings compares their addresses; comparing their contents takes a function.
#include "platform/console/console.h"

#include <cstring>

using namespace console;

namespace {

bool same_address(const char* left, const char* right)
{
    return left == right;
}

// -1, 0 or 1 as the left text sorts before, with or after the right one.
int compare_contents(const char* left, const char* right)
{
    const int order = std::strcmp(left, right);
    return (order > 0) - (order < 0);
}

} // namespace

int main()
{
    const char a[] = "HUHU";
    const char b[] = "HOLA";
    const char c[] = "HUHU";
    print("%d %d %d\n", same_address(a, b), same_address(a, c), same_address(b, c));
    print("%d %d %d\n", compare_contents(a, b), compare_contents(a, c), compare_contents(b, c));
}
