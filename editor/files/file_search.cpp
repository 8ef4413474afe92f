/*
 * Builds the whole list of prefixes first, then puts each in front of the name and returns the
 * first candidate that opens for reading. The order of the list alone decides which of several
 * files with the same name is found.
 */
#include "editor/files/file_search.h"

#include "platform/dos.h"

#include <vector>

namespace vexel {
namespace {

namespace dos = platform::dos;

constexpr std::string_view FIXED_DIRECTORIES[] = {R"(\sys\public\)", R"(\usr\bin\)", R"(\bin\)",
                                                  R"(\)"};

// What goes in front of the name, for each place in turn.
std::vector<std::string> places(Home home)
{
    std::vector<std::string> prefixes;
    if (const auto directory = dos::environment("HOME"); directory && home == Home::searched)
        prefixes.push_back(dos::from_host(*directory) + '/');
    prefixes.emplace_back();

    const std::string path = dos::search_path();
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        prefixes.push_back(dos::from_host(entry) + '/');
        // The last entry has no ';' behind it, so the count is held to what is left.
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
    }
    for (const std::string_view directory : FIXED_DIRECTORIES)
        prefixes.emplace_back(directory);
    return prefixes;
}

} // namespace

std::optional<std::string> search_file_paths(std::string_view name, Home home)
{
    for (std::string& candidate : places(home)) {
        candidate += name;
        // A directory of that name is passed over, and so is a file that cannot be opened for
        // reading.
        if (dos::file_kind(candidate) == platform::FileKind::file &&
            dos::open(candidate, platform::Access::read))
            return candidate;
    }
    return std::nullopt;
}

} // namespace vexel
