// Reading and writing file descriptors, past interruptions and short writes.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <span>
#include <string_view>

namespace platform::posix {

inline std::optional<std::size_t> read_some(int descriptor, std::span<char> into)
{
    for (;;) {
        if (const ssize_t count = ::read(descriptor, into.data(), into.size()); count >= 0)
            return count;
        if (errno != EINTR)
            return std::nullopt;
    }
}

// After a failure errno says why.
inline bool write_all(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        if (const ssize_t count = ::write(descriptor, bytes.data(), bytes.size()); count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace platform::posix
