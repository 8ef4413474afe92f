/*
 * Finds out from /proc which processes run, who their parents are and which process groups they
 * belong to. Each answer rests on facts_in, which parses one process's stat file; for_each_running
 * calls it for the numbered entries of /proc and hands on those that have not ended. Results go
 * into fixed arrays, never the heap. The table of processes is shared by the calls of
 * add_groups_below, which refill it from the start, so one call must not interrupt another.
 */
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
    // The array starts as zeros, and `>=` keeps one of them free to end the path.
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
    // The last ')' ends the name, since only a letter and numbers follow it. In "42 (a) b) S 1 42"
    // the state is the S two places on, and the rest, " 1 42", starts with the blank that
    // number_after_blank expects.
    const std::size_t name_end = fields.rfind(')');
    if (name_end == std::string_view::npos || fields.size() < name_end + 3)
        return std::nullopt;
    const char state = fields[name_end + 2];
    fields.remove_prefix(name_end + 3);
    const std::optional<pid_t> parent = number_after_blank(fields);
    const std::optional<pid_t> group = number_after_blank(fields);
    if (!parent || !group)
        return std::nullopt;
    // A zombie keeps its entry until its parent has waited for it, though it no longer runs.
    return Facts{*parent, *group, state == 'Z' || state == 'X'};
}

// Shows `visit` the number and the facts of each process that runs, until it answers false. Tells
// whether /proc could be read.
template <class Visit>
bool for_each_running(Visit visit)
{
    const int proc = open_file("/proc", O_RDONLY | O_DIRECTORY);
    if (proc < 0)
        return false;
    for_each_entry(proc, [&](std::string_view name) {
        pid_t number = 0;
        if (std::from_chars(name.begin(), name.end(), number).ec != std::errc()) // "self" is none
            return true;
        const std::optional<Facts> facts = facts_in(name);
        // A process may vanish between the listing and the reading of its file, so missing facts
        // only move the scan on.
        return !facts || facts->ended || visit(number, *facts);
    });
    close(proc);
    return true;
}

struct Process {
    pid_t number;
    Facts facts;
};

// A signal handler may not allocate, so the processes are read into room set aside.
std::array<Process, 4096> every_process;

} // namespace

std::optional<Facts> facts_of(pid_t process)
{
    std::array<char, 16> digits;
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), process);
    return error == std::errc() ? facts_in(std::string_view(digits.begin(), end)) : std::nullopt;
}

bool any_runs_in(std::span<const pid_t> groups)
{
    bool runs = false;
    const bool read = for_each_running([&](pid_t, const Facts& facts) {
        runs = std::ranges::find(groups, facts.group) != groups.end();
        return !runs;
    });
    // When /proc cannot be read the answer is true, so that no group passes for gone unseen.
    return runs || !read;
}

std::size_t add_groups_below(pid_t ancestor, std::span<pid_t> groups, std::size_t count)
{
    std::size_t known = 0;
    // One snapshot serves all the passes below. If /proc cannot be read it is empty, and `count`
    // comes back unchanged.
    for_each_running([&](pid_t number, const Facts& facts) {
        every_process[known++] = {number, facts};
        return known < every_process.size();
    });
    const auto is_one_of = [](std::span<const pid_t> numbers, pid_t number) {
        return std::ranges::find(numbers, number) != numbers.end();
    };
    // Each pass finds the children of those found before.
    std::array<pid_t, 64> found{ancestor};
    std::size_t descendants = 1;
    // The table need not list parents first. With ancestor 10, if 30 (child of 20) comes before 20
    // (child of 10), the first pass finds 20, the second 30, and the third finds nothing and ends
    // the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Process& process : std::span(every_process).first(known)) {
            const std::span<const pid_t> line(found.data(), descendants);
            if (descendants == found.size() || !is_one_of(line, process.facts.parent) ||
                is_one_of(line, process.number))
                continue;
            // Recorded even if its group is known already or `groups` is full, because its
            // children may lead to other groups.
            found[descendants++] = process.number;
            grew = true;
            if (count < groups.size() && !is_one_of(groups.first(count), process.facts.group))
                groups[count++] = process.facts.group;
        }
    }
    return count;
}

} // namespace platform::posix::processes
