// One assignment copies a whole record.
#include "platform/console/console.h"

using namespace console;

namespace {

// Main assigns a filled record to one that starts as four zeros, so the 1, 2, 3, 4 printed from
// the copy can only come from that assignment.
struct number_record {
    Int a;
    Int b;
    Int c;
    Int d;
};

} // namespace

int main()
{
    const number_record original = {1, 2, 3, 4};
    number_record copy = {};
    copy = original;
    print("%d %d\n", original.a, copy.a);
    print("%d %d %d\n", original.b, original.c, original.d);
    print("%d %d %d\n", copy.b, copy.c, copy.d);
}
