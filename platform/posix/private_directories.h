// The directories for temporary files, known in one place so that no ending leaves one behind.
#pragma once

#include <optional>
#include <string>

namespace platform::posix::private_directories {

std::optional<std::string> make(const std::string& prefix);
void remove(const std::string& name);

// For the program's last moment, which may be in a signal handler.
void remove_all();

} // namespace platform::posix::private_directories
