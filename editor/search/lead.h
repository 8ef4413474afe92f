// Passing quickly over text in which a pattern cannot start.
#pragma once

#include "editor/search/pattern.h"

namespace vexel {

// A run of elements that each take one character of the same line. Looking at the first and the
// last of them rules out nearly every place, sixteen places at a time.
class Lead {
public:
    // The run at the start of the pattern, which is given in the order of the scan. Nothing when it
    // starts in another way.
    static std::optional<Lead> of(const Pattern& pattern, Direction direction);

    // Each further element that every match takes from the line where the scan tries it, as a run
    // of its own: those before the first that may take a line end, closures aside.
    static std::vector<Lead> needs_of(const Pattern& pattern);

    // The first offset from `from` on at which the run might lie; npos when there is none.
    std::size_t find_in(std::string_view line, std::size_t from) const;

private:
    // Operators work on all the bytes of a group at once.
    static constexpr std::size_t GROUP_SIZE = 16;
    using Group [[gnu::vector_size(GROUP_SIZE)]] = std::uint8_t;

    // One element, and the bits on which all its members agree.
    struct Probe {
        explicit Probe(const PATTERNELEMENT& probed);

        // A byte of the result is 0 where the text may hold a member.
        Group differences(const char* text) const;

        Group mask;
        Group bits;
        PATTERNELEMENT element;
    };

    Lead(const PATTERNELEMENT& first, const PATTERNELEMENT& last, std::size_t gap);
    bool rules_out_group(const char* text) const;

    Probe first_;
    Probe last_;
    std::size_t gap_;
};

} // namespace vexel
