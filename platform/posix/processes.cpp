#include "platform/posix/processes.h"

#include "platform/posix/descriptor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace platform::posix::processes {
namespace {

// Skips the blank before a number and reads it.
std::optional<pid_t> number_after_blank(std::string_view& fields)
{
    pid_t number = 0;
    if (!fields.starts_with(' '))
        return std::nullopt;
    const auto [end, error] = std::from_chars(fields.begin() + 1, fields.end(), number);
    if (error != std::errc())
        return std::nullopt;
    fields.remove_prefix(end - fields.begin());
    return number;
}

// "/proc/<process>/stat" begins "pid (name) state parent group", where the name may hold anything.
std::optional<Facts> facts_in(std::string_view process)
{
    constexpr std::string_view FOLDER = "/proc/", FILE = "/stat";
    std::array<char, 64> path{};
    if (FOLDER.size() + process.size() + FILE.size() >= path.size())
        return std::nullopt;
    char* at = std::ranges::copy(FOLDER, path.begin()).out;
    at = std::ranges::copy(process, at).out;
    std::ranges::copy(FILE, at);
    const int file = open_file(path.data(), O_RDONLY);
    if (file < 0)
        return std::nullopt;
    std::array<char, 256> bytes;
    const std::size_t count = read_some(file, bytes).value_or(0);
    close(file);

    std::string_view fields(bytes.data(), count);
    const std::size_t name_end = fields.rfind(')');
    if (name_end == std::string_view::npos || fields.size() < name_end + 3)
        return std::nullopt;
    const char state = fields[name_end + 2];
    fields.remove_prefix(name_end + 3);
    const std::optional<pid_t> parent = number_after_blank(fields);
    const std::optional<pid_t> group = number_after_blank(fields);
    if (!parent || !group)
        return std::nullopt;
    return Facts{*parent, *group, state == 'Z' || state == 'X'};
}

} // namespace

std::optional<Facts> facts_of(pid_t process)
{
    std::array<char, 16> digits;
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), process);
    return error == std::errc() ? facts_in(std::string_view(digits.begin(), end)) : std::nullopt;
}

bool any_runs_in(std::span<const pid_t> groups)
{
    const int proc = open_file("/proc", O_RDONLY | O_DIRECTORY);
    if (proc < 0)
        return true;
    bool runs = false;
    for_each_entry(proc, [&](std::string_view name) {
        if (name.empty() || name[0] < '1' || name[0] > '9') // "self" is no other process
            return true;
        const std::optional<Facts> facts = facts_in(name);
        runs = facts && !facts->ended && std::ranges::find(groups, facts->group) != groups.end();
        return !runs;
    });
    close(proc);
    return runs;
}

} // namespace platform::posix::processes
