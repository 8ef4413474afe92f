// The one source of memory for whatever grows with the user's text. It fails without throwing,
// and early enough that the small allocations of the standard library still succeed.
#pragma once

#include <cstddef>
#include <functional>
#include <new>

namespace platform::heap {

// Null when there is no memory. The result is aligned for a pointer.
void* allocate(std::size_t size);

// `size` is what was asked of allocate().
void release(void* memory, std::size_t size);

std::size_t memory_in_use();

// While set, it is asked before every allocation, and a "no" makes that one fail.
extern std::function<bool(std::size_t size)> allocation_gate;

template <class Record>
Record* create()
{
    static_assert(alignof(Record) <= alignof(void*));
    void* memory = allocate(sizeof(Record));
    return memory ? new (memory) Record : nullptr;
}

template <class Record>
void destroy(Record* record)
{
    record->~Record();
    release(record, sizeof(Record));
}

} // namespace platform::heap
