// Finding a pattern in the text. Automata read the text once for where the first match is, and
// backtracking over the lines themselves gives it its extent.
#pragma once

#include "editor/editor_types.h"
#include "editor/search/automaton.h"
#include "editor/search/lead.h"
#include "editor/search/pattern.h"
#include "editor/text/heap_text.h"

#include <cstdint>

namespace vexel {

struct Match {
    Position start; // in text order, whichever way the scan went
    Position end;
};

// Off, a matcher has no automata, and tries every place, and every way of splitting the text
// between closures, as the plain backtracking does. Only tests turn it off, to see that the
// shortcuts change no result.
inline bool search_shortcuts = true;

// Scans whose automata gave a start from which the backtracking found no match, as they never
// should. Tests see that none does.
inline long long unconfirmed_scans = 0;

class Matcher {
public:
    // The pattern is given in text order.
    Matcher(Pattern pattern, Direction direction);

    // The first match from there on. No match runs over an end of the buffer, but a forward scan
    // from the very end begins again at the top.
    std::optional<Match> scan_compiled_pattern(Position from);

    // How many times the last scan tried an element at a place.
    long long tries() const { return scan_.tries; }

    // How many characters its automata read, a line end counting one.
    long long characters_read() const { return scan_.characters_read; }

    // How many entries of their tables they took for them, or steps of their places.
    long long steps() const { return scan_.steps; }

    // How many times it asked its lead or a need about a line.
    long long looks() const { return scan_.looks; }

private:
    // The lines that a closure may stand on: so many line ends, at the fewest and at the most,
    // after the start line. Its rows of dead places, one a line, begin at `first_row`.
    struct ClosureReach {
        int nearest = 0;
        int farthest = 0;
        std::size_t first_row = 0;
    };

    // What the pattern fixes, worked out once. A scan only adds states to its automata.
    struct Plan {
        Plan(Pattern pattern, Direction direction);

        Pattern elements; // in the order of the scan
        Direction direction;
        bool shortcuts;
        std::optional<Lead> lead;
        std::vector<Need> needs;
        std::vector<ClosureReach> reach; // by element, for closures only
        int farthest_line = 0;           // the most line ends that a match takes
        std::size_t rows = 0;            // of dead places, for all closures and their lines
        // Their states are built as the scans need them, and kept.
        std::optional<Automaton> first_ends; // read on from where a scan begins
        std::optional<Automaton> starts;     // read back from where the first match ends
        std::optional<Automaton> rests;      // read on from within a match
        // Backward, for a pattern that stays within a line: its lead and its elements in text
        // order, which tell whether a line holds a match.
        std::optional<Lead> line_lead;
        std::optional<Automaton> in_line;
    };

    // What one scan learns as it goes, put back at its start.
    struct Scan {
        explicit Scan(const Plan& plan);
        void reset();

        // For each need, the last line looked at away from the start line, and whether it held
        // it.
        std::vector<std::pair<const TEXTLINE*, bool>> looked_at;
        const TEXTLINE* hopeful_line = nullptr; // one that may hold a match
        int costly_checks = 0;   // of lines backward, in a row, that saved little of the reading
        int unchecked_lines = 0; // since then
        // Kept while the scan tries the places of one start line: for each closure and each line
        // it may stand on, one bit for each place of that line, in one table from the heap.
        const TEXTLINE* start_line = nullptr;
        bool laid_out = false;
        std::vector<const TEXTLINE*> reached_lines; // by line ends after the start line
        std::vector<std::size_t> row_starts;        // in words of the table
        HeapText dead_table;                        // its room outlives the scan
        std::uint64_t* dead = nullptr;              // in the table; none when the heap had no room
        long long tries = 0;
        long long characters_read = 0;
        long long steps = 0;
        long long looks = 0;
    };

    bool automata_serve() const;
    std::pair<long long, long long> automata_counts() const;
    bool asks_about_lines() const;
    std::optional<Match> match_from(Position start);
    bool rest_may_match(std::size_t index, Position at);
    bool may_match_in(Position at);
    bool need_lies_near(std::size_t need, const TEXTLINE* line);
    bool line_holds_match(Position at);
    Position skip_hopeless_starts(Position at);
    std::optional<Position> match_compiled_at(std::size_t index, Position at);
    std::optional<Position> match_closure(std::size_t index, Position from);
    void lay_out_table();
    std::uint64_t* dead_places(std::size_t index, const TEXTLINE* line);
    bool take(const PATTERNELEMENT& element, Position& at);

    Plan plan_;
    Scan scan_;
};

} // namespace vexel
