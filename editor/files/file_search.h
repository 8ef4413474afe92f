// Where the editor looks for its start-up file, its help and command files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexel {

enum class Home : bool { skipped, searched };

// The first place that has a readable file of that name: the home directory, the name as it
// stands, each directory of PATH, and a few fixed directories.
std::optional<std::string> search_file_paths(std::string_view name, Home home);

} // namespace vexel
