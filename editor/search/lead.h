// Passing quickly over text in which a pattern cannot start.
#pragma once

#include "editor/search/pattern.h"

#include <span>

namespace vexel {

// A run of elements that each take one character of the same line. Looking at the first and the
// last of them rules out nearly every place, sixteen places at a time.
class Lead {
public:
    // The run at the start of a forward pattern. Nothing when it starts in another way.
    static std::optional<Lead> of(const Pattern& pattern);

    // The first offset from `from` on at which the whole run lies; npos when there is none.
    std::size_t find_in(std::string_view line, std::size_t from) const;

    std::size_t size() const { return elements_.size(); }

    // Whether looking at the first and the last element rules out nearly every place where the
    // run does not lie, so that the rest is looked at only about where it does.
    bool probes_rule_out() const;

    // How many places its searches have checked element by element, which tests count.
    long long places_checked() const { return places_checked_; }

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
        bool exact = false; // a byte is 0 only where the text holds a member
    };

    explicit Lead(std::span<const PATTERNELEMENT> run);
    unsigned hopeful_places(const char* text) const;
    bool lies_at(std::string_view line, std::size_t at) const;

    Pattern elements_; // in text order
    Probe first_;
    Probe last_;
    bool probes_suffice_; // the run lies wherever its first and last elements do
    mutable long long places_checked_ = 0;

    friend class Need;
};

// Runs that every match takes, in their order, from one line: the start line, or one that a
// number of line ends away from it in the direction of the scan.
class Need {
public:
    // Only needs that hold some run. The pattern is given in text order.
    static std::vector<Need> needs_of(const Pattern& pattern, Direction direction);

    // Whether the runs lie in the text in their order.
    bool lies_in(std::string_view text) const;

    bool is_one_run() const { return runs_.size() == 1; }

    // Whether the probes of each of its runs rule out places.
    bool probes_rule_out() const;

    // By the searches for all its runs.
    long long places_checked() const;

    // The fewest and the most line ends between the start line and the need's line.
    int nearest = 0;
    int farthest = 0;
    // The runs lie on the start line, beyond the start in the direction of the scan.
    bool beyond_start = false;

private:
    std::vector<Lead> runs_;
    std::size_t rarest_ = 0;
};

} // namespace vexel
