// Reading the text once, a character at a time, for where a match ends.
#pragma once

#include "editor/editor_types.h"
#include "editor/search/pattern.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace vexel {

// The most entries of a table of states. Tests make it small to see the slower path.
inline std::size_t automaton_room = std::size_t{1} << 16;

// A deterministic automaton whose states are sets of places between the elements of a pattern,
// each made the first time the text leads to it. A line end is a character to it, read as a
// newline, and a closure does not take one.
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

    // The first place where a match that starts from `from` on ends. At each line that it enters
    // with no match under way, it asks `skip` where the next match may start.
    std::optional<Position> first_end(Position from, const std::function<Position(Position)>& skip);

    // The farthest place, up to `limit`, where a match of the elements from `first` on that
    // starts at `from` ends. A limit without a line is the end of the buffer.
    std::optional<Position> farthest_end(Position from, Position limit, std::size_t first = 0);

    // Once its states have outgrown their table, it answers nothing more.
    bool gave_up() const { return gave_up_; }

    // By all the readings so far; a line end counts one.
    long long characters_read() const { return characters_read_; }

private:
    using Places = std::bitset<MOST_PLACES>;

    // What a state stands for. Its row of the table begins at its number times the row's width.
    struct State {
        Places places;
        bool ends_match = false; // the last place is among them
        bool idle = false;       // no match is under way that a fresh start would not be
    };

    // A row holds a column for each class of characters, then two for a line end: the place after
    // it may start a match or not. Where there are few classes, a column for each pair of them
    // follows.
    static constexpr std::uint32_t MOST_CLASSES_IN_PAIRS = 16;
    static constexpr std::uint32_t UNKNOWN = ~std::uint32_t{0};
    // Marks an entry whose state ends a match anywhere, or has no places left.
    static constexpr std::uint32_t STOP = std::uint32_t{1} << 31;

    bool read_on(Position& at, int stop, std::uint32_t& state);
    template <int STEP>
    int feed(const char* text, int count, std::uint32_t& state);
    bool may_start_at(Position at) const;
    std::uint32_t start_at(Position at) const;
    std::uint32_t take_line_end(std::uint32_t state, bool may_start);
    std::uint32_t follow(std::uint32_t state, std::uint32_t column);
    std::uint32_t follow_pair(std::uint32_t state, std::uint32_t pair);
    std::uint32_t state_of(Places places);
    Places closed(Places places) const;
    const State& state_at(std::uint32_t row) const { return states_[(row & ~STOP) / width_]; }

    Pattern elements_; // without the anchors
    Direction direction_;
    Starts starts_;
    std::optional<PatternKind> start_anchor_; // at the end where the reading begins
    std::optional<PatternKind> end_anchor_;
    std::array<std::uint8_t, 256> class_of_{};
    std::vector<char> member_of_class_; // one character of each class
    std::uint32_t classes_ = 0;
    std::uint32_t width_ = 0;
    std::vector<std::uint32_t> table_;
    std::vector<State> states_;
    std::unordered_map<Places, std::uint32_t> rows_;
    std::uint32_t fresh_ = 0; // a match has just started
    std::uint32_t empty_ = 0; // none is under way
    bool gave_up_ = false;
    long long characters_read_ = 0;
};

} // namespace vexel
