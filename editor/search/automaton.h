// Reading the text once, a character at a time, for where a match ends.
#pragma once

#include "editor/editor_types.h"
#include "editor/search/pattern.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace vexel {

// The most states in the table of an automaton. Tests make it small, to see the table flushed and
// the places stepped themselves.
inline std::size_t automaton_room = 4096;

// A deterministic automaton whose states are sets of places between the elements of a pattern,
// each made the first time the text leads to it and kept in a table. A line end is a character
// to it, read as a newline, and a closure does not take one. Where the text leads to more states
// than the table holds, it flushes the table; where flushes come too often for what it reads, it
// steps the places themselves for the rest of the reading. Either way it reads each character
// once.
class Automaton {
public:
    // Where a match of the elements may start: at each place that the reading passes, or only
    // where it begins.
    enum class Starts : std::uint8_t { anywhere, where_it_begins };

    // The most places between elements that it can follow; a longer pattern has no automaton.
    static constexpr std::size_t MOST_PLACES = 128;

    // The elements in the order of the reading, with their anchors. An anchor at the end where
    // the reading begins is not looked at when the starts are `where_it_begins`: whoever begins
    // there has seen it hold.
    Automaton(std::span<const PATTERNELEMENT> elements, Direction direction, Starts starts);

    // Whether it can follow the pattern at all.
    bool serves() const { return serves_; }

    // The first place up to `limit` where a match that starts from `from` on ends; a limit without
    // a line is the end of the buffer. At each line that it enters with no match under way, it
    // asks `skip` where the next match may start, and forward within the line too while that
    // pays.
    std::optional<Position> first_end(Position from, const std::function<Position(Position)>& skip,
                                      Position limit = {});

    // The farthest place, up to `limit`, where a match of the elements from `first` on that
    // starts at `from` ends. A limit without a line is the end of the buffer.
    std::optional<Position> farthest_end(Position from, Position limit, std::size_t first = 0);

    // By all the readings so far; a line end counts one.
    long long characters_read() const { return characters_read_; }

    // How many times the readings so far took an entry of the table, or stepped the places
    // themselves: a pair of characters may take one entry.
    long long steps() const { return steps_; }

private:
    __extension__ using Places = unsigned __int128;

    struct PlacesHash {
        std::size_t operator()(Places places) const;
    };

    // Where a reading stands: its places, and their row of the table until the table is given
    // up for the reading.
    struct Standing {
        std::uint32_t row;
        Places places = 0;
    };

    // A row holds a column for each class of characters, then two for a line end: the place after
    // it may start a match or not. Where there are few classes, a column for each pair of them
    // follows. Its number is where it begins in the table.
    static constexpr std::uint32_t MOST_CLASSES_IN_PAIRS = 16;
    static constexpr std::uint32_t UNKNOWN = ~std::uint32_t{0};
    // Marks an entry whose state ends a match anywhere, or has no places left.
    static constexpr std::uint32_t STOP = std::uint32_t{1} << 31;
    // An answer of `skip` within a line pays where it passes over so many of its characters.
    static constexpr int SHORTEST_PASS = 64;
    // A flush pays where the table was read so many times for each state that it holds.
    static constexpr long long READ_PER_STATE = 50;

    void begin_reading();
    // Pausing, it reads forward, and stops where no match is under way.
    template <bool PAUSING = false>
    void read_on(Position& at, int stop, Standing& standing);
    template <int STEP, bool PAUSING = false>
    int feed(const char* text, int count, std::uint32_t& row);
    template <int STEP, typename Word>
    int simulate(const char* text, int count, Places& places);
    bool may_start_at(Position at) const;
    Standing start_at(Position at);
    Standing stand_at(Places places);
    void take_line_end(Standing& standing, bool may_start);
    std::uint32_t follow(std::uint32_t row, std::uint32_t column);
    std::uint32_t follow_pair(std::uint32_t row, std::uint32_t pair);
    std::uint32_t state_of(Places places);
    Places step(Places places, std::uint32_t column) const;
    Places closed(Places places) const;
    bool stops(Places places) const;
    const Places& places_of(std::uint32_t row) const { return states_[(row & ~STOP) / width_]; }
    bool ends_match(const Standing& standing) const;

    bool serves_ = true;
    Direction direction_;
    Starts starts_;
    std::optional<PatternKind> start_anchor_; // at the end where the reading begins
    std::optional<PatternKind> end_anchor_;
    std::array<std::uint8_t, 256> class_of_{};
    std::uint32_t classes_ = 0;
    std::uint32_t width_ = 0;
    // By column: the places from which a single element takes its characters, and those from
    // which a closure does.
    struct Column {
        Places moves = 0;
        Places stays = 0;
    };
    std::vector<Column> columns_;
    std::vector<bool> column_starts_; // a match may start after its characters
    Places closures_ = 0;             // the places before a closure
    Places after_closures_ = 0;       // the place after each row of closures
    Places fresh_places_ = 0;         // a match has just started
    Places last_place_ = 0;

    std::vector<std::uint32_t> table_;
    std::vector<Places> states_; // by row
    std::unordered_map<Places, std::uint32_t, PlacesHash> rows_;
    std::uint32_t fresh_ = UNKNOWN;
    std::uint32_t empty_ = UNKNOWN;
    long long read_since_flush_ = 0;
    long long flushes_ = 0;
    bool simulating_ = false; // for the rest of this reading
    long long characters_read_ = 0;
    long long steps_ = 0;
};

} // namespace vexel
