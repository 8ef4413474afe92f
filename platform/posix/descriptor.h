// Reading and writing file descriptors, past interruptions and short writes, and reading folders.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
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

// Gives -1 and sets errno on failure; no program that we start inherits the file. It never takes
// the descriptor of a closed standard stream, or what is meant for that stream would land in it.
inline int open_file(const char* name, int flags)
{
    const int lowest = ::open(name, flags | O_CLOEXEC, 0666);
    if (lowest < 0 || lowest > STDERR_FILENO)
        return lowest;
    const int descriptor = ::fcntl(lowest, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    ::close(lowest);
    errno = error;
    return descriptor;
}

// Shows `visit` the name of each entry of an open folder, from the first, until it answers false.
// Safe in a signal handler.
template <class Visit>
void for_each_entry(int folder, Visit visit)
{
    alignas(dirent64) std::array<char, 4096> entries;
    ::lseek(folder, 0, SEEK_SET);
    for (ssize_t size = 0; (size = ::getdents64(folder, entries.data(), entries.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
            if (!visit(std::string_view(entry->d_name)))
                return;
            at += entry->d_reclen;
        }
    }
}

} // namespace platform::posix
