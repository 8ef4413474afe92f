// Named constants stand for a text and a number wherever they are needed.
#include "platform/console/console.h"

using namespace console;

namespace {

constexpr char GREETING[] = "Aloha hey";
constexpr Int NUMBER = 512;

} // namespace

int main()
{
    print("GRUSS: %s\n", GREETING);
    print("       %s\n", GREETING);
    print("%d\n", NUMBER);
}
