// Files as the PC's C library gave them to the programs.
#pragma once

#include "platform/console/stream.h"
#include "platform/console/types.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace console {

enum class Access {
    read,
    update, // reads a file that must be writable too
    create, // empties a file that exists
    append, // creates a file that does not exist
};

class File {
public:
    // The name is the host's. A null name and a directory do not open, and as under DOS a
    // read-only file opens for nothing but reading, whoever asks.
    File(const char* name, Access access, Mode mode);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool is_open() const { return descriptor_ >= 0; }

    // Whether the name leads to this very file, by whatever path or link.
    bool is_same_as(const char* name) const;

    // Moves to the end, as the lesson's seek does, and gives the position there: the size, also
    // of a device. Nothing when the file has no end to move to or a Long cannot hold it. For a
    // file that nothing has been read from yet.
    std::optional<Long> move_to_end();

    // The next byte, or END_OF_INPUT.
    Int read_char() { return reader_.get(); }

    // Each fills the buffer and gives the part that it filled, which is empty at the file's end.
    std::string_view read_block(std::span<char> buffer);
    std::string_view read_piece(std::span<char> buffer); // stops after a line end

    void write(std::string_view bytes) { writer_.write(bytes); }
    void flush() { writer_.flush(); }

    bool failed() const { return reader_.failed() || writer_.error() != 0; }

    // False when reading, writing or closing has failed.
    [[nodiscard]] bool close();

private:
    std::string_view read_through(std::span<char> buffer, Int last);

    int descriptor_;
    Reader reader_;
    Writer writer_;
};

// The host's name for a file whose name was read from standard input.
std::string host_file_name(std::string_view typed);

} // namespace console
