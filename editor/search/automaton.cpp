#include "editor/search/automaton.h"

#include "editor/text/position.h"

#include <algorithm>

namespace vexel {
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
    elements_.assign(elements.begin(), elements.end());
    if (elements_.size() >= MOST_PLACES) {
        gave_up_ = true;
        return;
    }

    // Characters that every element takes alike share a column. A newline has one of its own,
    // since no closure takes it.
    std::vector<Places> takers;
    for (int code = 0; code < 256; ++code) {
        Places taken_by;
        taken_by[MOST_PLACES - 1] = code == '\n';
        for (std::size_t index = 0; index < elements_.size(); ++index)
            taken_by[index] = elements_[index].members[code];
        const auto known = std::ranges::find(takers, taken_by);
        class_of_[code] = static_cast<std::uint8_t>(known - takers.begin());
        if (known == takers.end()) {
            takers.push_back(taken_by);
            member_of_class_.push_back(static_cast<char>(code));
        }
    }
    classes_ = static_cast<std::uint32_t>(member_of_class_.size());
    width_ = classes_ + 2 + (classes_ <= MOST_CLASSES_IN_PAIRS ? classes_ * classes_ : 0);
    empty_ = state_of({});
    fresh_ = state_of(closed(Places().set(0)));
}

std::optional<Position> Automaton::first_end(Position from,
                                             const std::function<Position(Position)>& skip)
{
    const bool forward = direction_ == FORWARD;
    std::uint32_t state = start_at(from);
    // Where every line holds what a match needs, asking costs more than reading the line, so
    // after many answers that stay on the line it asks only at one line in 64.
    int in_vain = 0;
    for (Position at = from;; ++in_vain) {
        if (gave_up_)
            return std::nullopt;
        if (skip && state_at(state).idle && !(forward && at_buffer_end(at)) &&
            (in_vain < 16 || in_vain % 64 == 0)) {
            const Position hopeful = skip(at);
            in_vain = hopeful.line == at.line ? in_vain : 0;
            if (hopeful != at) {
                at = hopeful;
                state = start_at(at);
            }
        }
        if (state_at(state).ends_match && !end_anchor_)
            return at;
        const int line_end = forward ? at.line->line_used : 0;
        while (at.offset != line_end) {
            if (!read_on(at, line_end, state))
                return std::nullopt;
            if (state_at(state).places.none())
                at.offset = line_end; // no match starts before the next line
            else if (state_at(state).ends_match && !end_anchor_)
                return at;
        }

        if (end_anchor_ && state_at(state).ends_match && anchor_holds(*end_anchor_, at))
            return at;
        if (forward ? at.line->is_header : is_first_line(at.line))
            return std::nullopt;
        at = forward ? Position{at.line->next_line, 0} : end_of(at.line->prev_line);
        state = take_line_end(state, may_start_at(at));
        ++characters_read_;
    }
}

std::optional<Position> Automaton::farthest_end(Position from, Position limit, std::size_t first)
{
    const bool forward = direction_ == FORWARD;
    std::optional<Position> farthest;
    std::uint32_t state = first == 0 ? fresh_ : state_of(closed(Places().set(first)));
    for (Position at = from;;) {
        if (gave_up_)
            return std::nullopt;
        if (state_at(state).places.none())
            return farthest;
        if (state_at(state).ends_match && !end_anchor_)
            farthest = at;
        const int stop = at.line == limit.line ? limit.offset : forward ? at.line->line_used : 0;
        while (at.offset != stop) {
            if (!read_on(at, stop, state))
                return std::nullopt;
            if (state_at(state).places.none())
                return farthest;
            if (state_at(state).ends_match && !end_anchor_)
                farthest = at;
        }

        if (end_anchor_ && state_at(state).ends_match && anchor_holds(*end_anchor_, at))
            farthest = at;
        if (at == limit || (forward ? at.line->is_header : is_first_line(at.line)))
            return farthest;
        at = forward ? Position{at.line->next_line, 0} : end_of(at.line->prev_line);
        state = take_line_end(state, false);
        ++characters_read_;
    }
}

// Reads along the line towards `stop`, and stops there or after a character whose entry says
// STOP. False when it gave up.
bool Automaton::read_on(Position& at, int stop, std::uint32_t& state)
{
    const char* const text = at.line->text().data();
    const int read = direction_ == FORWARD
                         ? feed<1>(text + at.offset, stop - at.offset, state)
                         : feed<-1>(text + at.offset - 1, at.offset - stop, state);
    if (read < 0)
        return false;
    characters_read_ += read;
    at.offset += direction_ == FORWARD ? read : -read;
    return true;
}

// Reads up to `count` characters, `STEP` apart, and stops after one whose entry says STOP. Gives
// how many it read; -1 when it gave up. Where the table has columns for pairs of characters, it
// reads two at a time, and one at a time only about a stop.
template <int STEP>
int Automaton::feed(const char* text, int count, std::uint32_t& state)
{
    const bool in_pairs = width_ > classes_ + 2;
    std::uint32_t now = state; // kept apart from the table, which it might otherwise alias
    for (int read = 0; read < count;) {
        const std::uint32_t column = class_of_[code_of(*text)];
        if (in_pairs && read + 1 < count) {
            const std::uint32_t pair =
                classes_ + 2 + column * classes_ + class_of_[code_of(*(text + STEP))];
            std::uint32_t next = table_[now + pair];
            if (next == UNKNOWN && (next = follow_pair(now, pair)) == UNKNOWN)
                return -1;
            if (!(next & STOP)) {
                now = next;
                read += 2;
                text += STEP + STEP;
                continue;
            }
        }
        std::uint32_t next = table_[now + column];
        ++read;
        text += STEP;
        if (next & STOP) {
            if (next == UNKNOWN && (next = follow(now, column)) == UNKNOWN)
                return -1;
            if (next & STOP) {
                state = next & ~STOP;
                return read;
            }
        }
        now = next;
    }
    state = now;
    return count;
}

// A pair whose first character stops, or whose second does, says STOP and no state.
std::uint32_t Automaton::follow_pair(std::uint32_t state, std::uint32_t pair)
{
    const std::uint32_t first_column = (pair - classes_ - 2) / classes_;
    std::uint32_t first = table_[state + first_column];
    if (first == UNKNOWN && (first = follow(state, first_column)) == UNKNOWN)
        return UNKNOWN;
    std::uint32_t second = STOP;
    if (!(first & STOP)) {
        const std::uint32_t second_column = (pair - classes_ - 2) % classes_;
        second = table_[first + second_column];
        if (second == UNKNOWN && (second = follow(first, second_column)) == UNKNOWN)
            return UNKNOWN;
    }
    table_[state + pair] = second & STOP ? STOP : second;
    return table_[state + pair];
}

// Backward, the end of the buffer is a place to try, but not forward.
bool Automaton::may_start_at(Position at) const
{
    return starts_ == Starts::anywhere && !(direction_ == FORWARD && at_buffer_end(at)) &&
           (!start_anchor_ || anchor_holds(*start_anchor_, at));
}

std::uint32_t Automaton::start_at(Position at) const
{
    return may_start_at(at) ? fresh_ : empty_;
}

std::uint32_t Automaton::take_line_end(std::uint32_t state, bool may_start)
{
    const std::uint32_t column = classes_ + (may_start ? 0 : 1);
    const std::uint32_t next = table_[state + column];
    return (next == UNKNOWN ? follow(state, column) : next) & ~STOP;
}

std::uint32_t Automaton::follow(std::uint32_t state, std::uint32_t column)
{
    const char c = column < classes_ ? member_of_class_[column] : '\n';
    const bool starts =
        column < classes_ ? starts_ == Starts::anywhere && !start_anchor_ : column == classes_;
    const Places& places = state_at(state).places;
    Places next;
    for (std::size_t index = 0; index < elements_.size(); ++index) {
        if (!places[index])
            continue;
        const PATTERNELEMENT& element = elements_[index];
        if (element.closure && c != '\n' && element.mceq(c))
            next.set(index);
        else if (!element.closure && element.mceq(c))
            next.set(index + 1);
    }
    if (starts)
        next.set(0);
    std::uint32_t row = state_of(closed(next));
    if (row == UNKNOWN)
        return UNKNOWN;
    const State& reached = state_at(row);
    if ((reached.ends_match && !end_anchor_) || reached.places.none())
        row |= STOP;
    table_[state + column] = row;
    return row;
}

std::uint32_t Automaton::state_of(Places places)
{
    if (const auto known = rows_.find(places); known != rows_.end())
        return known->second;
    if (table_.size() + width_ > automaton_room) {
        gave_up_ = true;
        return UNKNOWN;
    }
    const auto row = static_cast<std::uint32_t>(table_.size());
    const Places fresh = closed(Places().set(0));
    states_.push_back({places, places[elements_.size()], (places & ~fresh).none()});
    table_.resize(table_.size() + width_, UNKNOWN);
    rows_.emplace(places, row);
    return row;
}

// With each place before a closure goes the place after it, which the closure reaches by taking
// nothing.
Automaton::Places Automaton::closed(Places places) const
{
    for (std::size_t index = 0; index < elements_.size(); ++index) {
        if (places[index] && elements_[index].closure)
            places.set(index + 1);
    }
    return places;
}

} // namespace vexel
