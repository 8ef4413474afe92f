// Finding a pattern in the text, by backtracking over the lines themselves.
#pragma once

#include "editor/editor_types.h"
#include "editor/search/lead.h"
#include "editor/search/pattern.h"

namespace vexel {

struct Match {
    Position start; // in text order, whichever way the scan went
    Position end;
};

class Matcher {
public:
    // The pattern is given in text order.
    Matcher(Pattern pattern, Direction direction);

    // The first match from there on. No match runs over an end of the buffer, but a forward scan
    // from the very end begins again at the top.
    std::optional<Match> scan_compiled_pattern(Position from);

private:
    // The stretch of a line from which the pattern after a closure is known not to match. Starts
    // only ever recede within one try, so one stretch per closure keeps backtracking linear.
    struct DeadEnd {
        const TEXTLINE* line = nullptr;
        int low = 0;
        int high = 0;

        bool holds(Position at) const
        {
            return at.line == line && at.offset >= low && at.offset <= high;
        }
    };

    bool may_match_in(Position at);
    Position skip_hopeless_starts(Position at);
    std::optional<Position> match_compiled_at(std::size_t index, Position at);
    std::optional<Position> match_closure(std::size_t index, Position from);
    bool take(const PATTERNELEMENT& element, Position& at) const;

    Pattern compiled_pattern_; // in the order of the scan
    Direction direction_;
    std::vector<DeadEnd> dead_ends_;
    std::optional<Lead> lead_;
    std::vector<Lead> needs_;
    const TEXTLINE* hopeful_line_ = nullptr; // one of this scan that may hold a match
};

} // namespace vexel
