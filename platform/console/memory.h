// The program's data space of 64 KB: its addresses and its heap.
#pragma once

#include "platform/console/types.h"

#include <memory>

namespace console {

// The 16-bit address that a pointer holds. Neighbours, such as a function's variables and the
// elements of its arrays, keep their order and distance; distinct objects never share an address.
// Meant for small objects: all that belong together must lie within 4 KB.
Unsigned address(const void* pointer);

// What the program's variables and its stack leave of the data space.
constexpr Unsigned HEAP_SIZE = 60 * 1024;

// A zeroed block of so many bytes, or null when that is none or more than the heap has.
template <class Element>
std::unique_ptr<Element[]> allocate(Unsigned bytes)
{
    if (bytes == 0 || bytes > HEAP_SIZE)
        return nullptr;
    return std::make_unique<Element[]>(bytes / sizeof(Element));
}

} // namespace console
