#include "platform/console/memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace console {

// The low 16 bits of the host's address would not do: on some runs they wrap in the middle of an
// array, or are the same on the stack and the heap. So each region of the host's memory gets a
// window of the data space, centred on the first address that is asked for in it.
Unsigned address(const void* pointer)
{
    constexpr std::uintptr_t WINDOW_SIZE = 0x2000;
    constexpr std::uintptr_t TOP = 0xFFD0;
    static std::vector<std::uintptr_t> window_starts;

    const auto host = reinterpret_cast<std::uintptr_t>(pointer);
    auto start = std::ranges::find_if(
        window_starts, [host](std::uintptr_t first) { return host - first < WINDOW_SIZE; });
    if (start == window_starts.end())
        start = window_starts.insert(start, host - WINDOW_SIZE / 2);

    const std::uintptr_t depth = (start - window_starts.begin() + 1) * WINDOW_SIZE;
    if (depth > TOP)
        std::abort(); // the program has more regions than the data space has room for
    return static_cast<Unsigned>(TOP - depth + (host - *start));
}

} // namespace console
