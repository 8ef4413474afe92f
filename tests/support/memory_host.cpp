/*
 * Answers the editor's host calls from containers that a test fills and inspects. Keys come from a
 * queue, and when it is empty a read throws through the editor, unless the input is set to end. An
 * open file holds just a name and an offset and looks its bytes up in the host at each call, so it
 * must not outlive the host, and it sees changes made to the map after it was opened.
 */
#include "tests/support/memory_host.h"

namespace test {
namespace {

class MemoryFile final : public platform::File {
public:
    MemoryFile(MemoryHost& host, std::string name) : host_(host), name_(std::move(name)) {}

    std::optional<std::size_t> read(std::span<char> into) override
    {
        const std::string& bytes = host_.files[name_];
        // A failing file still gives its bytes first: with 5 bytes and a read_size of 4, large
        // reads give 4, then 1, then nullopt, where another file would give 0.
        if (offset_ >= bytes.size() && host_.failing.contains(name_))
            return std::nullopt;
        // copy throws when its start is past the end, as it would be if the file was emptied after
        // a read, hence the clamp on the offset.
        const std::size_t count = bytes.copy(into.data(), std::min(into.size(), host_.read_size),
                                             std::min(offset_, bytes.size()));
        offset_ += count;
        return count;
    }

    bool write(std::string_view bytes) override
    {
        if (host_.failing.contains(name_))
            return false;
        host_.files[name_] += bytes;
        return true;
    }

    bool close() override { return !host_.unclosable.contains(name_); }

private:
    MemoryHost& host_;
    std::string name_;
    std::size_t offset_ = 0;
};

} // namespace

std::optional<std::uint8_t> MemoryHost::read_key()
{
    if (keys.empty() && input_ends)
        return std::nullopt;
    if (keys.empty())
        throw KeysRanOut{};
    const char key = keys.front();
    keys.pop_front();
    return key;
}

std::optional<std::uint8_t> MemoryHost::poll_key()
{
    // The test for an empty queue keeps a poll from throwing KeysRanOut.
    return type_ahead && !keys.empty() ? read_key() : std::nullopt;
}

void MemoryHost::show(const platform::Picture& shown, bool)
{
    picture = shown;
    if (on_show)
        on_show();
}

std::unique_ptr<platform::File> MemoryHost::open(const std::string& name, platform::Access access)
{
    // The hook runs before the checks, so a name that it locks is refused in this same call.
    if (access == platform::Access::write && on_write)
        on_write(name);
    if (name.empty() || locked.contains(name) || directories.contains(name))
        return nullptr;
    // This also creates a missing entry, so that the lookup below finds it; a read of an unknown
    // name gives null.
    if (access == platform::Access::write)
        files[name].clear();
    return files.contains(name) ? std::make_unique<MemoryFile>(*this, name) : nullptr;
}

platform::FileKind MemoryHost::file_kind(const std::string& name)
{
    if (directories.contains(name))
        return platform::FileKind::directory;
    return files.contains(name) ? platform::FileKind::file : platform::FileKind::none;
}

std::optional<std::string> MemoryHost::make_private_directory(const std::string& prefix)
{
    // The number is the size of the set before the insertion: with two directories there, the
    // prefix "t" gives "t2".
    return *directories.insert(prefix + std::to_string(directories.size())).first;
}

void MemoryHost::remove_private_directory(const std::string& name)
{
    directories.erase(name);
    // The slash spares names that merely begin alike: removing "t1" leaves "t10/a" in place.
    std::erase_if(files, [&](const auto& file) { return file.first.starts_with(name + '/'); });
}

std::optional<std::string> MemoryHost::environment(const std::string& name)
{
    const auto variable = variables.find(name);
    return variable == variables.end() ? std::nullopt : std::optional(variable->second);
}

bool MemoryHost::run(const std::vector<std::string>& arguments)
{
    return program && program(arguments);
}

} // namespace test
