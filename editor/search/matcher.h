// Finding a pattern in the text, by backtracking over the lines themselves.
#pragma once

#include "editor/editor_types.h"
#include "editor/search/lead.h"
#include "editor/search/pattern.h"

#include <deque>

namespace vexel {

struct Match {
    Position start; // in text order, whichever way the scan went
    Position end;
};

// Off, a matcher tries every place, and every way of splitting the text between closures, as the
// plain backtracking does. Only tests turn it off, to see that the shortcuts change no result.
inline bool search_shortcuts = true;

class Matcher {
public:
    // The pattern is given in text order.
    Matcher(Pattern pattern, Direction direction);

    // The first match from there on. No match runs over an end of the buffer, but a forward scan
    // from the very end begins again at the top.
    std::optional<Match> scan_compiled_pattern(Position from);

    // How many times the last scan tried an element at a place.
    long long tries() const { return tries_; }

private:
    // The places of one line from which the closure at `index` is known not to lead to a match.
    struct DeadPlaces {
        std::size_t index = 0;
        const TEXTLINE* line = nullptr;
        std::vector<bool> dead;
    };

    bool may_match_in(Position at);
    bool need_lies_near(std::size_t need, const TEXTLINE* line);
    Position skip_hopeless_starts(Position at);
    std::optional<Position> match_compiled_at(std::size_t index, Position at);
    std::optional<Position> match_closure(std::size_t index, Position from);
    std::vector<bool>* dead_places(std::size_t index, const TEXTLINE* line);
    bool take(const PATTERNELEMENT& element, Position& at);

    Pattern compiled_pattern_; // in the order of the scan
    Direction direction_;
    bool shortcuts_;
    std::optional<Lead> lead_;
    std::vector<Need> needs_;
    // For each need, the last line looked at away from the start line, and whether it held it.
    std::vector<std::pair<const TEXTLINE*, bool>> looked_at_;
    const TEXTLINE* hopeful_line_ = nullptr; // one of this scan that may hold a match
    // Kept while the scan tries the places of one line. A deque, as the closures that are being
    // tried keep theirs while further ones are made.
    std::deque<DeadPlaces> dead_places_;
    std::size_t dead_places_used_ = 0;
    const TEXTLINE* start_line_ = nullptr;
    long long tries_ = 0;
};

} // namespace vexel
