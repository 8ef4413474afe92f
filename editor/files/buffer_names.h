// Naming a buffer after its file.
#pragma once

#include <string>
#include <string_view>

namespace vexel {

// The last part of the path, up to any ';', cut to fit.
std::string buffer_name_from_file(std::string_view file_name);

// The next to try when a name is taken: "notes", "notes0" ... "notes9", "notes90".
std::string next_buffer_name(std::string name);

std::string make_unique_buffer_name(std::string name);

} // namespace vexel
