// The services of DOS: console, files, environment and the command interpreter.
// Names and command lines are in code page 437, and both '\' and '/' separate in a name.
#pragma once

#include "platform/host.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::dos {

// Waits for a key. Nothing when input has ended, and so none can come.
std::optional<std::uint8_t> read_console();
std::optional<std::uint8_t> poll_console();
void sound_bell();

// How a word of the host (an argument, a directory) is spelled on this side. As a file name the
// result still leads to the same file, whatever its characters.
std::string from_host(std::string_view word);

std::unique_ptr<File> open(std::string_view name, Access access);
FileKind file_kind(std::string_view name);

// A fresh directory for temporary files that only the user can enter, gone with its scope.
class PrivateDirectory {
public:
    // An empty place is the current directory.
    explicit PrivateDirectory(std::string_view place);
    ~PrivateDirectory();
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    bool exists() const { return host_name_.has_value(); }
    std::string file(std::string_view name) const;

private:
    std::optional<std::string> host_name_;
};

// The value as the host has it.
std::optional<std::string> environment(std::string_view name);

// PATH, with ';' between its entries.
std::string search_path();

// Files that take the place of the console for a whole command line; empty for none.
struct Redirection {
    std::string input;
    std::string output;
};

// Runs a line through the command interpreter, and tells whether it reported success.
bool run_command(std::string_view line, const Redirection& redirection = {});

// Runs the user's own interpreter until they leave it.
void run_interactive_shell();

// A complaint becomes one line on standard error, with each byte as the screen would show it.
[[noreturn]] void exit(int status, std::string_view complaint = {});

} // namespace platform::dos
