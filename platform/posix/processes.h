// What the system tells of other processes, read from /proc by calls that are safe in a signal
// handler.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <span>

namespace platform::posix::processes {

struct Facts {
    pid_t parent;
    pid_t group;
    bool ended; // and waits only for its parent to take its status
};

std::optional<Facts> facts_of(pid_t process);

// Whether a process of any of these groups has not ended yet. Without /proc, they are taken to
// run.
bool any_runs_in(std::span<const pid_t> groups);

// Adds to the first `count` groups the group of each process that runs below `ancestor`, while
// there is room and each once, and gives the new count.
std::size_t add_groups_below(pid_t ancestor, std::span<pid_t> groups, std::size_t count);

} // namespace platform::posix::processes
