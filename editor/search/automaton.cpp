#include "editor/search/automaton.h"

#include "editor/text/position.h"

#include <algorithm>
#include <bitset>

namespace vexel {

std::size_t Automaton::PlacesHash::operator()(Places places) const
{
    const auto low = static_cast<std::uint64_t>(places);
    const auto high = static_cast<std::uint64_t>(places >> 64);
    return std::hash<std::uint64_t>()(low ^ (high * 0x9E3779B97F4A7C15));
}

Automaton::Automaton(std::span<const PATTERNELEMENT> elements, Direction direction, Starts starts)
    : direction_(direction), starts_(starts)
{
    // Only the first element may be an anchor, and the last.
    const PatternKind anchor_at_start = direction == FORWARD ? PAT_LINE_START : PAT_LINE_END;
    if (!elements.empty() && elements.front().kind == anchor_at_start) {
        start_anchor_ = anchor_at_start;
        elements = elements.subspan(1);
    }
    if (!elements.empty() && elements.back().kind != PAT_CHARACTER) {
        end_anchor_ = elements.back().kind;
        elements = elements.first(elements.size() - 1);
    }
    if (elements.size() >= MOST_PLACES) {
        serves_ = false;
        return;
    }

    // Characters that every element takes alike share a column. A newline has one of its own,
    // since no closure takes it.
    const auto place = [](std::size_t index) { return Places{1} << index; };
    std::vector<std::bitset<MOST_PLACES>> takers;
    for (int code = 0; code < 256; ++code) {
        std::bitset<MOST_PLACES> taken_by;
        taken_by[MOST_PLACES - 1] = code == '\n';
        for (std::size_t index = 0; index < elements.size(); ++index)
            taken_by[index] = elements[index].members[code];
        const auto known = std::ranges::find(takers, taken_by);
        class_of_[code] = static_cast<std::uint8_t>(known - takers.begin());
        if (known != takers.end())
            continue;
        takers.push_back(taken_by);
        Column& column = columns_.emplace_back();
        for (std::size_t index = 0; index < elements.size(); ++index) {
            if (!taken_by[index])
                continue;
            if (!elements[index].closure)
                column.moves |= place(index);
            else if (code != '\n')
                column.stays |= place(index);
        }
        column_starts_.push_back(starts == Starts::anywhere && !start_anchor_);
    }
    classes_ = static_cast<std::uint32_t>(takers.size());
    // The two columns of a line end.
    const Places line_end_moves = columns_[class_of_['\n']].moves;
    for (const bool starts_after : {true, false}) {
        columns_.push_back({line_end_moves, 0});
        column_starts_.push_back(starts_after);
    }
    width_ = classes_ + 2 + (classes_ <= MOST_CLASSES_IN_PAIRS ? classes_ * classes_ : 0);

    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (elements[index].closure) {
            closures_ |= place(index);
            if (index + 1 == elements.size() || !elements[index + 1].closure)
                after_closures_ |= place(index + 1);
        }
    }
    last_place_ = place(elements.size());
    fresh_places_ = closed(1);
}

std::optional<Position>
Automaton::first_end(Position from, const std::function<Position(Position)>& skip, Position limit)
{
    begin_reading();
    const bool forward = direction_ == FORWARD;
    Standing standing = start_at(from);
    // Where every line holds what a match needs, asking costs more than reading the line, so
    // after many answers that stay on the line it asks only at one line in 64. Forward, within a
    // line, it asks wherever nothing is under way, as a lead finds the next start, until an answer
    // passes over too little; after many such answers, only on one line in 64.
    int in_vain = 0;
    int short_passes = 0;
    long long lines = 0;
    bool asked = false; // within the line before, for where to go on
    for (Position at = from;; ++in_vain, ++lines) {
        if (skip && !asked && (in_vain < 16 || in_vain % 64 == 0) &&
            (standing.places & ~fresh_places_) == 0 && !(forward && at_buffer_end(at))) {
            const Position hopeful = skip(at);
            in_vain = hopeful.line == at.line ? in_vain : 0;
            if (hopeful != at) {
                at = hopeful;
                standing = start_at(at);
            }
        }
        asked = false;
        if (ends_match(standing) && !end_anchor_)
            return at;
        const int line_end = at.line == limit.line ? limit.offset
                             : forward             ? at.line->line_used
                                                   : 0;
        bool pausing = forward && skip && (short_passes < 4 || lines % 64 == 0);
        while (at.offset != line_end && !asked) {
            if (pausing)
                read_on<true>(at, line_end, standing);
            else
                read_on(at, line_end, standing);
            if (standing.places == 0)
                at.offset = line_end; // no match starts before the next line
            else if (ends_match(standing) && !end_anchor_)
                return at;
            else if (pausing && standing.places == fresh_places_) {
                // A match may start anew from here, as from where a reading starts.
                const Position hopeful = skip(at);
                asked = hopeful.line != at.line;
                const bool pays = (asked ? line_end : hopeful.offset) - at.offset >= SHORTEST_PASS;
                short_passes = pays ? 0 : short_passes + 1;
                pausing = pays;
                in_vain = asked && pays ? -1 : in_vain;
                at = hopeful;
                if (asked)
                    standing = start_at(at);
            }
        }
        if (asked)
            continue;

        if (end_anchor_ && ends_match(standing) && anchor_holds(*end_anchor_, at))
            return at;
        if (at == limit || (forward ? at.line->is_header : is_first_line(at.line)))
            return std::nullopt;
        at = forward ? Position{at.line->next_line, 0} : end_of(at.line->prev_line);
        take_line_end(standing, may_start_at(at));
    }
}

std::optional<Position> Automaton::farthest_end(Position from, Position limit, std::size_t first)
{
    begin_reading();
    const bool forward = direction_ == FORWARD;
    std::optional<Position> farthest;
    Standing standing = stand_at(closed(Places{1} << first));
    for (Position at = from;;) {
        if (standing.places == 0)
            return farthest;
        if (ends_match(standing) && !end_anchor_)
            farthest = at;
        const int stop = at.line == limit.line ? limit.offset : forward ? at.line->line_used : 0;
        while (at.offset != stop) {
            read_on(at, stop, standing);
            if (standing.places == 0)
                return farthest;
            if (ends_match(standing) && !end_anchor_)
                farthest = at;
        }

        if (end_anchor_ && ends_match(standing) && anchor_holds(*end_anchor_, at))
            farthest = at;
        if (at == limit || (forward ? at.line->is_header : is_first_line(at.line)))
            return farthest;
        at = forward ? Position{at.line->next_line, 0} : end_of(at.line->prev_line);
        take_line_end(standing, false);
    }
}

// Each reading tries the table again, whatever the one before found.
void Automaton::begin_reading()
{
    simulating_ = false;
}

// Reads along the line towards `stop`, and stops there or after a character whose state ends a
// match anywhere or has no places left.
template <bool PAUSING>
void Automaton::read_on(Position& at, int stop, Standing& standing)
{
    const bool forward = direction_ == FORWARD;
    const char* const text = at.line->text().data();
    const int count = forward ? stop - at.offset : at.offset - stop;
    int read = 0;
    if (!simulating_) {
        read = PAUSING   ? feed<1, true>(text + at.offset, count, standing.row)
               : forward ? feed<1>(text + at.offset, count, standing.row)
                         : feed<-1>(text + at.offset - 1, count, standing.row);
        standing.places = places_of(standing.row);
    }
    if (simulating_ && read < count) {
        const char* const next = forward ? text + at.offset + read : text + at.offset - read - 1;
        if (last_place_ >> 64 != 0)
            read += forward ? simulate<1, Places>(next, count - read, standing.places)
                            : simulate<-1, Places>(next, count - read, standing.places);
        else
            read += forward ? simulate<1, std::uint64_t>(next, count - read, standing.places)
                            : simulate<-1, std::uint64_t>(next, count - read, standing.places);
    }
    characters_read_ += read;
    read_since_flush_ += read;
    at.offset += forward ? read : -read;
}

// Reads up to `count` characters, `STEP` apart, and stops after one whose entry says STOP, or,
// pausing, after one that leads back to the row in which a reading starts, or before one for
// whose state the table has no room. Gives how many it read. Where the table has columns for
// pairs of characters, it reads two at a time, and one at a time only about a stop.
template <int STEP, bool PAUSING>
int Automaton::feed(const char* text, int count, std::uint32_t& row)
{
    const bool in_pairs = width_ > classes_ + 2;
    // Kept apart from the table, which might otherwise alias them, and the table itself taken
    // again only where a state is made.
    std::uint32_t now = row;
    const std::uint32_t idle = PAUSING ? fresh_ : UNKNOWN;
    const std::uint32_t* table = table_.data();
    long long steps = 0;
    int read = 0;
    for (; read < count; ++steps) {
        const std::uint32_t column = class_of_[code_of(*text)];
        if (in_pairs && read + 1 < count) {
            const std::uint32_t pair =
                classes_ + 2 + column * classes_ + class_of_[code_of(*(text + STEP))];
            std::uint32_t next = table[now + pair];
            if (next == UNKNOWN)
                next = follow_pair(now, pair);
            if (!(next & STOP) && (!PAUSING || next != idle)) {
                now = next;
                read += 2;
                text += STEP + STEP;
                continue;
            }
        }
        std::uint32_t next = table[now + column];
        if (next == UNKNOWN) {
            next = follow(now, column);
            table = table_.data();
            if (next == UNKNOWN)
                break; // to go on from `now` as places
        }
        ++read;
        text += STEP;
        if (next & STOP) {
            ++steps;
            now = next & ~STOP;
            break;
        }
        now = next;
        if (PAUSING && now == idle) {
            ++steps;
            break;
        }
    }
    row = now;
    steps_ += steps;
    return read;
}

// Steps the places themselves, as `feed` steps the rows, in a `Word` that holds them all.
template <int STEP, typename Word>
int Automaton::simulate(const char* text, int count, Places& places)
{
    // The place that ends a match lies in the top word, so only that is looked at.
    constexpr int TOP = 8 * sizeof(Word) - 64;
    const auto closures = static_cast<Word>(closures_);
    const auto after_closures = static_cast<Word>(after_closures_);
    const auto stopping = static_cast<std::uint64_t>((end_anchor_ ? 0 : last_place_) >> TOP);
    const auto start = static_cast<Word>(column_starts_[0]);
    auto now = static_cast<Word>(places);
    int read = 0;
    while (read < count) {
        const Column& column = columns_[class_of_[code_of(*text)]];
        now = ((now & static_cast<Word>(column.moves)) << 1 | start) |
              (now & static_cast<Word>(column.stays));
        now |= (after_closures - (now & closures)) ^ after_closures;
        ++read;
        text += STEP;
        if ((static_cast<std::uint64_t>(now >> TOP) & stopping) != 0 || now == 0)
            break;
    }
    places = now;
    steps_ += read;
    return read;
}

// Composes the entries of the two characters where both are known: a pair whose first character
// stops, or whose second does, says STOP and no state. Otherwise the pair is read one at a time.
std::uint32_t Automaton::follow_pair(std::uint32_t row, std::uint32_t pair)
{
    const std::uint32_t first = table_[row + (pair - classes_ - 2) / classes_];
    if (first == UNKNOWN)
        return UNKNOWN;
    std::uint32_t second = STOP;
    if (!(first & STOP) && (second = table_[first + (pair - classes_ - 2) % classes_]) == UNKNOWN)
        return UNKNOWN;
    table_[row + pair] = second & STOP ? STOP : second;
    return table_[row + pair];
}

// Backward, the end of the buffer is a place to try, but not forward.
bool Automaton::may_start_at(Position at) const
{
    return starts_ == Starts::anywhere && !(direction_ == FORWARD && at_buffer_end(at)) &&
           (!start_anchor_ || anchor_holds(*start_anchor_, at));
}

// The rows of the two states in which a reading starts are kept until a flush.
Automaton::Standing Automaton::start_at(Position at)
{
    const bool starts = may_start_at(at);
    std::uint32_t& row = starts ? fresh_ : empty_;
    if (row != UNKNOWN && !simulating_)
        return {row, starts ? fresh_places_ : 0};
    const Standing standing = stand_at(starts ? fresh_places_ : 0);
    row = standing.row;
    return standing;
}

// The row of those places, or the places themselves where the table has no room for them.
Automaton::Standing Automaton::stand_at(Places places)
{
    return {simulating_ ? UNKNOWN : state_of(places), places};
}

void Automaton::take_line_end(Standing& standing, bool may_start)
{
    const std::uint32_t column = classes_ + (may_start ? 0 : 1);
    ++characters_read_;
    ++read_since_flush_;
    ++steps_;
    if (!simulating_) {
        const std::uint32_t next = table_[standing.row + column];
        const std::uint32_t row = next == UNKNOWN ? follow(standing.row, column) : next;
        if (row != UNKNOWN) {
            standing.row = row & ~STOP;
            standing.places = places_of(standing.row);
            return;
        }
    }
    standing.places = step(standing.places, column);
}

// The entry of the row for the column, made now. Where the table is flushed to make room, no
// other row stays; where it is not, the row is left as it was and the entry stays unknown.
std::uint32_t Automaton::follow(std::uint32_t row, std::uint32_t column)
{
    const Places next = step(places_of(row), column);
    const long long flushes = flushes_;
    std::uint32_t reached = state_of(next);
    if (reached == UNKNOWN)
        return UNKNOWN;
    if (stops(next))
        reached |= STOP;
    if (flushes_ == flushes)
        table_[row + column] = reached;
    return reached;
}

// Nothing where the table is full and a flush would not pay, or where it holds no state at all:
// the reading then steps the places themselves.
std::uint32_t Automaton::state_of(Places places)
{
    if (const auto known = rows_.find(places); known != rows_.end())
        return known->second;
    if (states_.size() >= automaton_room) {
        if (automaton_room == 0 || read_since_flush_ < READ_PER_STATE * std::ssize(states_)) {
            simulating_ = true;
            return UNKNOWN;
        }
        ++flushes_;
        table_.clear();
        states_.clear();
        rows_.clear();
        fresh_ = empty_ = UNKNOWN;
        read_since_flush_ = 0;
    }
    const auto row = static_cast<std::uint32_t>(table_.size());
    states_.push_back(places);
    table_.resize(table_.size() + width_, UNKNOWN);
    rows_.emplace(places, row);
    return row;
}

Automaton::Places Automaton::step(Places places, std::uint32_t column) const
{
    return closed((places & columns_[column].moves) << 1 | (places & columns_[column].stays) |
                  Places{column_starts_[column]});
}

// With each place before a closure go the places after it, which the closures reach by taking
// nothing: within each row of closures, each place from the first that is there to the one after
// the row. Subtracting those that are there from the place after the row sets the bits of that
// span that are not there already, and clears the place after the row where none is.
Automaton::Places Automaton::closed(Places places) const
{
    return places | ((after_closures_ - (places & closures_)) ^ after_closures_);
}

bool Automaton::stops(Places places) const
{
    return ((places & last_place_) != 0 && !end_anchor_) || places == 0;
}

bool Automaton::ends_match(const Standing& standing) const
{
    return (standing.places & last_place_) != 0;
}

} // namespace vexel
