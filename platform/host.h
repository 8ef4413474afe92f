// The one seam between the PC that the editor expects and the machine it runs on.
// Names and texts that cross it are in the host's own spelling; keys and cells are the PC's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Size {
    int rows;
    int columns;

    bool operator==(const Size&) const = default;
};

// What a terminal of unknown size is taken to have.
constexpr Size STANDARD_SIZE{25, 80};

// An attribute holds the background in its high nibble and the foreground in its low one.
using Attribute = std::uint8_t;
constexpr Attribute WHITE_ON_BLACK = 0x07;
constexpr Attribute BLACK_ON_WHITE = 0x70;

struct Cell {
    char character = ' '; // code page 437
    Attribute attribute = WHITE_ON_BLACK;

    bool operator==(const Cell&) const = default;
};

// What the adapter shows. A row is as long as what was written to it, and the last row is the
// message line.
struct Picture {
    std::vector<std::vector<Cell>> rows;
    int cursor_row = 0;
    int cursor_column = 0;
    bool monochrome = false;
};

// An open file; destroying it closes it.
class File {
public:
    virtual ~File() = default;

    // The number of bytes read, 0 at the end, nothing after an error.
    virtual std::optional<std::size_t> read(std::span<char> into) = 0;
    virtual bool write(std::string_view bytes) = 0;
    virtual bool close() = 0;
};

enum class Access { read, write };
enum class FileKind {
    none,
    unknown, // the host will not say, as in a directory that may not be searched
    file,
    directory,
};

constexpr bool exists(FileKind kind)
{
    return kind == FileKind::file || kind == FileKind::directory;
}

class Host {
public:
    virtual ~Host() = default;

    // A key is a code page 437 byte, or 0 and then a scan code.
    virtual std::optional<std::uint8_t> read_key() = 0; // waits; nothing once input has ended
    virtual std::optional<std::uint8_t> poll_key() = 0; // nothing when no key is waiting

    virtual std::optional<Size> terminal_size() = 0;
    // The picture must stay alive. `afresh` distrusts whatever the terminal shows now.
    virtual void show(const Picture& picture, bool afresh) = 0;
    virtual void ring_bell() = 0;

    // Null when the file cannot be opened. Writing creates or empties it, in place, and a request
    // to end the program then waits until it is closed.
    virtual std::unique_ptr<File> open(const std::string& name, Access access) = 0;
    virtual FileKind file_kind(const std::string& name) = 0;
    // A fresh directory that only the user can enter, named `prefix` and a random tail. It is
    // removed with its contents on request, or else when the program ends.
    virtual std::optional<std::string> make_private_directory(const std::string& prefix) = 0;
    virtual void remove_private_directory(const std::string& name) = 0;

    virtual std::optional<std::string> environment(const std::string& name) = 0;

    // Runs a program on the user's own screen and tells whether it succeeded. That screen stays
    // up, and takes print(), until the next show().
    virtual bool run(const std::vector<std::string>& arguments) = 0;
    virtual void print(std::string_view text) = 0;

    // Does not return. The complaint goes to standard error, once the terminal is the user's again.
    virtual void exit(int status, std::string_view complaint) = 0;
};

// Set once, before anything else in this folder is used.
inline Host* host = nullptr;

} // namespace platform
