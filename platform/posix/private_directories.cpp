#include "platform/posix/private_directories.h"

#include "platform/posix/descriptor.h"
#include "platform/posix/signal_hold.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>

namespace platform::posix::private_directories {
namespace {

constexpr int FREE = -1;
constexpr int BEING_MADE = -2;

// A signal handler may neither allocate nor read a directory's stream, so each folder is held open
// in a slot of a fixed table. The slot is taken before the folder is made and freed only once it is
// gone, so that an ending at any moment in between finds it.
struct Directory {
    std::atomic<int> state = FREE; // or BEING_MADE, or the open folder
    std::array<char, PATH_MAX> name{};
};

// Only a hook that runs a filter within a filter's read would need a second.
std::array<Directory, 8> directories;

void remove_files_in(int folder)
{
    for_each_entry(folder, [folder](std::string_view name) {
        unlinkat(folder, name.data(), 0); // "." and ".." stay
        return true;
    });
}

// A child that is just starting may make its output file after the first sweep.
void remove_folder(const Directory& directory)
{
    const int folder = directory.state;
    if (folder == FREE)
        return;
    for (int sweeps = 2; rmdir(directory.name.data()) != 0 && folder >= 0 && sweeps > 0; --sweeps)
        remove_files_in(folder);
}

} // namespace

std::optional<std::string> make(const std::string& prefix)
{
    const SignalHold hold;
    const std::string name = prefix + "XXXXXX";
    const auto free = std::ranges::find_if(
        directories, [](const Directory& directory) { return directory.state == FREE; });
    if (free == directories.end() || name.size() >= PATH_MAX)
        return std::nullopt;
    Directory& directory = *free;
    *std::ranges::copy(name, directory.name.begin()).out = '\0';
    directory.state = BEING_MADE;

    if (!mkdtemp(directory.name.data())) {
        directory.state = FREE;
        return std::nullopt;
    }
    const int folder = open_file(directory.name.data(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) {
        rmdir(directory.name.data());
        directory.state = FREE;
        return std::nullopt;
    }
    directory.state = folder;
    return std::string(directory.name.data());
}

void remove(const std::string& name)
{
    const SignalHold hold;
    for (Directory& directory : directories) {
        if (directory.state >= 0 && name == directory.name.data()) {
            remove_folder(directory);
            close(directory.state.exchange(FREE));
        }
    }
}

void remove_all()
{
    const SignalHold hold;
    for (const Directory& directory : directories)
        remove_folder(directory);
}

} // namespace platform::posix::private_directories
