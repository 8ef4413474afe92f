#include "platform/posix/private_directories.h"

#include "platform/posix/descriptor.h"
#include "platform/posix/signal_hold.h"

#include <dirent.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace platform::posix::private_directories {
namespace {

struct CloseListing {
    void operator()(DIR* listing) const { closedir(listing); }
};

// Each is opened in advance, since a signal handler may not allocate. Changed only while signals
// are held.
std::map<std::string, std::unique_ptr<DIR, CloseListing>> directories;

void remove_files_in(DIR* listing)
{
    rewinddir(listing);
    while (const dirent* entry = readdir(listing))
        unlinkat(dirfd(listing), entry->d_name, 0);
}

} // namespace

std::optional<std::string> make(const std::string& prefix)
{
    const SignalHold hold;
    std::string name = prefix + "XXXXXX";
    if (!mkdtemp(name.data()))
        return std::nullopt;
    DIR* listing = fdopendir(open_file(name.c_str(), O_RDONLY));
    if (!listing) {
        rmdir(name.c_str());
        return std::nullopt;
    }
    directories[name].reset(listing);
    return name;
}

void remove(const std::string& name)
{
    const SignalHold hold;
    std::error_code ignored;
    std::filesystem::remove_all(name, ignored);
    directories.erase(name);
}

// A child that is just starting may make its output file after the first sweep.
void remove_all()
{
    const SignalHold hold;
    for (const auto& [name, listing] : directories) {
        for (int sweeps = 2; rmdir(name.c_str()) != 0 && sweeps > 0; --sweeps)
            remove_files_in(listing.get());
    }
}

} // namespace platform::posix::private_directories
