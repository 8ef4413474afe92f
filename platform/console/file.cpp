/*
 * Opens a file unless DOS would refuse it, and lets a reader and a writer share its descriptor.
 * Blocks and pieces are read by one loop over single characters. Written bytes are flushed before
 * a seek and before closing.
 */
#include "platform/console/file.h"

#include "platform/code_page.h"
#include "platform/posix/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace console {
namespace {

constexpr int NOT_OPEN = -1;

int open_flags(Access access)
{
    switch (access) {
    case Access::update:
        return O_RDWR;
    case Access::create:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case Access::append:
        return O_WRONLY | O_CREAT | O_APPEND;
    case Access::read:
        break;
    }
    return O_RDONLY;
}

// The host would open a directory for reading, and let its superuser write to anything.
bool dos_refuses(const char* name, Access access)
{
    struct stat status {};
    // A missing file is not refused, so that create and append can make it.
    if (stat(name, &status) != 0)
        return false;
    // One write bit for anybody is enough: 0644 may be updated, 0444 may not.
    const bool is_read_only = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return S_ISDIR(status.st_mode) || (is_read_only && access != Access::read);
}

int open_descriptor(const char* name, Access access)
{
    if (!name || dos_refuses(name, access))
        return NOT_OPEN;
    return platform::posix::open_file(name, open_flags(access));
}

} // namespace

// descriptor_ is declared before the reader and the writer, so it has its value when they are
// built from it.
File::File(const char* name, Access access, Mode mode)
    : descriptor_(open_descriptor(name, access)), reader_(descriptor_, mode),
      writer_(descriptor_, mode)
{}

File::~File()
{
    // The result is dropped, so a caller that must know whether its data arrived calls close
    // itself.
    if (is_open())
        static_cast<void>(close());
}

bool File::is_same_as(const char* name) const
{
    struct stat own {};
    struct stat other {};
    return fstat(descriptor_, &own) == 0 && stat(name, &other) == 0 && S_ISREG(own.st_mode) &&
           own.st_dev == other.st_dev && own.st_ino == other.st_ino;
}

std::optional<Long> File::move_to_end()
{
    flush();
    const off_t end = lseek(descriptor_, 0, SEEK_END);
    if (end < 0 || !std::in_range<Long>(end))
        return std::nullopt;
    return static_cast<Long>(end);
}

std::string_view File::read_block(std::span<char> buffer)
{
    // The loop stops at the end of the input before it compares, so no character cuts a block
    // short.
    return read_through(buffer, END_OF_INPUT);
}

std::string_view File::read_piece(std::span<char> buffer)
{
    return read_through(buffer, '\n');
}

std::string_view File::read_through(std::span<char> buffer, Int last)
{
    std::size_t length = 0;
    while (length < buffer.size()) {
        const Int character = read_char();
        if (character == END_OF_INPUT)
            break;
        buffer[length++] = static_cast<char>(character);
        if (character == last)
            break;
    }
    return {buffer.data(), length};
}

bool File::close()
{
    flush();
    // The descriptor is given up even when closing fails, so the destructor does not close it
    // again.
    return ::close(std::exchange(descriptor_, NOT_OPEN)) == 0 && !failed();
}

std::string host_file_name(std::string_view typed)
{
    // Only a name typed at a terminal is converted; one from a file or a pipe is taken byte for
    // byte.
    return isatty(STDIN_FILENO) ? platform::to_utf8(typed) : std::string(typed);
}

} // namespace console
