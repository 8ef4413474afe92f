#include "editor/search/matcher.h"

#include "editor/text/position.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vexel {
namespace {

bool at_buffer_boundary(Position at, Direction direction)
{
    return direction == FORWARD ? at_line_end(at) && is_last_line(at.line)
                                : at.offset == 0 && is_first_line(at.line);
}

// Sets the bits from `low` to `high`, a word at a time.
void mark_dead(std::uint64_t* dead, int low, int high)
{
    const auto bits_from = [](int offset) { return ~std::uint64_t{0} << offset % 64; };
    std::uint64_t* const last = dead + high / 64;
    const std::uint64_t in_last = ~(bits_from(high) << 1);
    dead += low / 64;
    std::uint64_t bits = bits_from(low);
    for (; dead != last; ++dead, bits = ~std::uint64_t{0})
        *dead |= bits;
    *dead |= bits & in_last;
}

} // namespace

Matcher::Plan::Plan(Pattern pattern, Direction scan_direction)
    : elements(std::move(pattern)), direction(scan_direction), shortcuts(search_shortcuts)
{
    if (shortcuts) {
        // A lead or a need whose probes let most places through costs more than reading them.
        if (direction == FORWARD)
            lead = Lead::of(elements);
        if (lead && !lead->probes_rule_out())
            lead.reset();
        needs = Need::needs_of(elements, direction);
        std::erase_if(needs, [](const Need& need) { return !need.probes_rule_out(); });
        // Going forward, the lead itself says where to try, so a need that is the lead alone
        // would only make each line be read twice.
        if (lead && !needs.empty() && needs.front().beyond_start && needs.front().is_one_run())
            needs.erase(needs.begin());
        // Backward, a pattern that stays within a line may first be looked for in each line in
        // text order, where its lead passes over the places at which no match starts.
        if (direction == REVERSE && std::ranges::none_of(elements, [](const auto& element) {
                return line_ends_taken(element).most != 0;
            })) {
            line_lead = Lead::of(elements);
            if (line_lead && line_lead->probes_rule_out())
                in_line.emplace(elements, FORWARD, Automaton::Starts::anywhere);
            if (in_line && !in_line->serves())
                in_line.reset();
        }
    }
    if (direction == REVERSE)
        std::ranges::reverse(elements);
    if (!shortcuts)
        return;
    // A closure stays in its line; only the single elements before it move to the next one.
    reach.resize(elements.size());
    ClosureReach next;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (elements[index].closure) {
            reach[index] = next;
            next.first_row += next.farthest - next.nearest + 1;
        }
        const LineEnds ends = line_ends_taken(elements[index]);
        next.nearest += ends.fewest;
        next.farthest += ends.most;
    }
    farthest_line = next.farthest;
    rows = next.first_row;

    // Where the lead is the whole pattern, it finds each match itself.
    if (lead && lead->size() == elements.size())
        return;
    first_ends.emplace(elements, direction, Automaton::Starts::anywhere);
    const Pattern mirrored(elements.rbegin(), elements.rend());
    starts.emplace(mirrored, direction == FORWARD ? REVERSE : FORWARD,
                   Automaton::Starts::where_it_begins);
    rests.emplace(elements, direction, Automaton::Starts::where_it_begins);
}

Matcher::Scan::Scan(const Plan& plan)
    : looked_at(plan.needs.size()), reached_lines(plan.farthest_line + 1), row_starts(plan.rows)
{}

void Matcher::Scan::reset()
{
    std::ranges::fill(looked_at, std::pair<const TEXTLINE*, bool>{});
    hopeful_line = nullptr;
    costly_checks = 0;
    unchecked_lines = 0;
    start_line = nullptr;
    laid_out = false;
    tries = 0;
    characters_read = 0;
    steps = 0;
    looks = 0;
}

Matcher::Matcher(Pattern pattern, Direction direction)
    : plan_(std::move(pattern), direction), scan_(plan_)
{}

std::optional<Match> Matcher::scan_compiled_pattern(Position from)
{
    scan_.reset();
    if (plan_.elements.empty() || from.line->next_line == from.line) // no pattern, or no text
        return std::nullopt;
    if (at_buffer_end(from) && plan_.direction == FORWARD)
        from = {from.line->next_line, 0};

    // The first match starts where the farthest of those that end first starts: from a match
    // that starts before it and ends later, one that ends there can be pieced together at the
    // closure where the two cross. The backtracking gives it its extent.
    if (automata_serve()) {
        std::function<Position(Position)> skip;
        if (asks_about_lines())
            skip = [this](Position at) { return skip_hopeless_starts(at); };
        const auto [read, steps] = automata_counts();
        const std::optional<Position> end = plan_.first_ends->first_end(from, skip);
        const std::optional<Position> start =
            end ? plan_.starts->farthest_end(*end, from) : std::nullopt;
        scan_.characters_read = automata_counts().first - read;
        scan_.steps = automata_counts().second - steps;
        if (!end)
            return std::nullopt;
        if (start) {
            if (std::optional<Match> match = match_from(*start))
                return match;
        }
        // By the reasoning above this cannot happen; where a fault in the automata makes it, the
        // scan still finds the match, by trying each place from the start.
        ++unconfirmed_scans;
        scan_.reset();
    }

    for (Position at = from;; step(at, plan_.direction)) {
        at = skip_hopeless_starts(at);
        if (at.line != scan_.start_line) {
            scan_.start_line = at.line;
            scan_.laid_out = false; // until a closure is tried, as on many lines none is
        }
        // From the boundary a match can take no more than the last line's own line end.
        if (const std::optional<Position> reached = match_compiled_at(0, at))
            return plan_.direction == FORWARD ? Match{at, *reached} : Match{*reached, at};
        if (at_buffer_boundary(at, plan_.direction))
            return std::nullopt;
    }
}

// Whether the automata serve this pattern, as they do for all but the longest.
bool Matcher::automata_serve() const
{
    return plan_.first_ends && plan_.first_ends->serves();
}

// The characters that the automata have read in all, and the steps that they have taken.
std::pair<long long, long long> Matcher::automata_counts() const
{
    std::pair<long long, long long> counts;
    for (const std::optional<Automaton>* automaton :
         {&plan_.first_ends, &plan_.starts, &plan_.in_line}) {
        if (*automaton) {
            counts.first += (*automaton)->characters_read();
            counts.second += (*automaton)->steps();
        }
    }
    return counts;
}

bool Matcher::asks_about_lines() const
{
    return plan_.lead || !plan_.needs.empty() || plan_.in_line;
}

std::optional<Match> Matcher::match_from(Position start)
{
    scan_.start_line = start.line;
    scan_.laid_out = false;
    const std::optional<Position> reached = match_compiled_at(0, start);
    if (!reached)
        return std::nullopt;
    return plan_.direction == FORWARD ? Match{start, *reached} : Match{*reached, start};
}

// Whether the elements from `index` on may match from there. Without a table of dead places, a
// closure asks before it tries the rest, so that it never tries one that fails, and the
// backtracking takes no longer than with one.
bool Matcher::rest_may_match(std::size_t index, Position at)
{
    if (!plan_.rests || scan_.dead)
        return true;
    const PatternKind start_anchor = plan_.direction == FORWARD ? PAT_LINE_START : PAT_LINE_END;
    const std::size_t first = index - (plan_.elements.front().kind == start_anchor ? 1 : 0);
    return !plan_.rests->serves() || plan_.rests->farthest_end(at, {}, first);
}

// Whether the line and those near it hold what a match from that place would take from them.
// Once they do, the rest of the scan asks no more.
bool Matcher::may_match_in(Position at)
{
    if (at.line == scan_.hopeful_line)
        return true;
    const std::string_view rest = plan_.direction == FORWARD ? text_after(at) : text_before(at);
    for (std::size_t need = 0; need < plan_.needs.size(); ++need) {
        if (plan_.needs[need].beyond_start ? (++scan_.looks, !plan_.needs[need].lies_in(rest))
                                           : !need_lies_near(need, at.line))
            return false;
    }
    if (plan_.in_line && !line_holds_match(at))
        return false;
    scan_.hopeful_line = at.line;
    return true;
}

// Whether a match lies in the line before that place, read forward from the line's start. The
// header line, where a backward scan starts at the end of the buffer, is left to the reading.
bool Matcher::line_holds_match(Position at)
{
    if (at.line->is_header)
        return true;
    // A check that reads most of the line saves little of the backward reading, and makes the
    // scan ask at each line, so after many such checks the scan checks only one line in 1024. Its
    // asking costs about as much as reading a few dozen characters.
    constexpr long long CHECK_COST = 32;
    if (scan_.costly_checks >= 16 && ++scan_.unchecked_lines % 1024 != 0)
        return true;
    ++scan_.looks;
    const auto next_start = [this, &at](Position from) {
        const std::size_t offset = plan_.line_lead->find_in(text_before(at), from.offset);
        return offset == std::string_view::npos ? at : Position{at.line, static_cast<int>(offset)};
    };
    const long long read = plan_.in_line->characters_read();
    const bool holds = plan_.in_line->first_end({at.line, 0}, next_start, at).has_value();
    const bool costly =
        holds || 2 * (plan_.in_line->characters_read() - read + CHECK_COST) > at.offset;
    scan_.costly_checks = costly ? scan_.costly_checks + 1 : 0;
    return holds;
}

// Whether one of the lines that the need may lie on, counted from the start line, holds it. A
// backward scan starts on the header line, which holds nothing, at the end of the buffer.
bool Matcher::need_lies_near(std::size_t need, const TEXTLINE* line)
{
    for (int away = 0; away <= plan_.needs[need].farthest && (away == 0 || !line->is_header);
         ++away) {
        if (away >= plan_.needs[need].nearest && !line->is_header) {
            auto& [looked_at, holds] = scan_.looked_at[need];
            if (looked_at != line) {
                ++scan_.looks;
                looked_at = line;
                holds = plan_.needs[need].lies_in(line->text());
            }
            if (holds)
                return true;
        }
        line = plan_.direction == FORWARD ? line->next_line : line->prev_line;
    }
    return false;
}

// Stops at the buffer's boundary at the latest. Backward, it passes only ever to a line's end, or
// to that boundary.
Position Matcher::skip_hopeless_starts(Position at)
{
    if (!asks_about_lines())
        return at;
    if (plan_.direction == REVERSE) {
        for (; !may_match_in(at); at = end_of(at.line->prev_line)) {
            if (is_first_line(at.line))
                return {at.line, 0};
        }
        return at;
    }
    for (;; at = {at.line->next_line, 0}) {
        if (may_match_in(at)) {
            scan_.looks += plan_.lead ? 1 : 0;
            const std::size_t offset = plan_.lead ? plan_.lead->find_in(at.line->text(), at.offset)
                                                  : static_cast<std::size_t>(at.offset);
            if (offset != std::string_view::npos)
                return {at.line, static_cast<int>(offset)};
        }
        if (is_last_line(at.line))
            return end_of(at.line);
    }
}

// Gives the position that the elements from `index` on reach.
std::optional<Position> Matcher::match_compiled_at(std::size_t index, Position at)
{
    for (; index < plan_.elements.size(); ++index) {
        if (plan_.elements[index].closure)
            return match_closure(index, at);
        if (!take(plan_.elements[index], at))
            return std::nullopt;
    }
    return at;
}

// Takes all it can, and gives characters back until the rest of the pattern matches. A place
// from which the closure has failed once is dead, and so is each place that it then took: from
// any of them it can only take the same characters and try the rest at the same places again.
std::optional<Position> Matcher::match_closure(std::size_t index, Position from)
{
    std::uint64_t* const dead = dead_places(index, from.line);
    const auto is_dead = [dead](int offset) {
        return dead && (dead[offset / 64] >> offset % 64 & 1);
    };
    if (is_dead(from.offset))
        return std::nullopt;

    // The closure stays in its line, so it reads the line's own bytes; a line end stops it.
    const PATTERNELEMENT& element = plan_.elements[index];
    const std::string_view text = from.line->is_header ? std::string_view() : from.line->text();
    const int step_back = plan_.direction == FORWARD ? -1 : 1;
    Position farthest = from;
    for (int next = from.offset;; next -= step_back) {
        ++scan_.tries;
        const bool takes = plan_.direction == FORWARD
                               ? next < std::ssize(text) && element.mceq(text[next])
                               : next > 0 && element.mceq(text[next - 1]);
        if (!takes || is_dead(next - step_back))
            break; // from a dead place the rest is known to fail
        farthest.offset = next - step_back;
    }
    // Where a single element follows, it is tried here on the line's characters, without a call.
    const PATTERNELEMENT* const single = index + 1 < plan_.elements.size() &&
                                                 plan_.elements[index + 1].kind == PAT_CHARACTER &&
                                                 !plan_.elements[index + 1].closure
                                             ? &plan_.elements[index + 1]
                                             : nullptr;
    for (Position at = farthest;; at.offset += step_back) {
        const int taken = plan_.direction == FORWARD ? at.offset : at.offset - 1;
        if ((single && taken >= 0 && taken < std::ssize(text) && !single->mceq(text[taken])) ||
            !rest_may_match(index + 1, at))
            ++scan_.tries;
        else if (const std::optional<Position> reached = match_compiled_at(index + 1, at))
            return reached;
        if (at == from)
            break;
    }

    if (dead)
        mark_dead(dead, std::min(from.offset, farthest.offset),
                  std::max(from.offset, farthest.offset));
    return std::nullopt;
}

// Lays out and clears the table for the lines that a match from the start line may reach.
// Without room for it, the closures remember nothing until the next start line.
void Matcher::lay_out_table()
{
    scan_.laid_out = true;
    if (!plan_.shortcuts)
        return;
    const TEXTLINE* line = scan_.start_line;
    for (const TEXTLINE*& reached : scan_.reached_lines) {
        reached = line;
        line = plan_.direction == FORWARD ? line->next_line : line->prev_line;
    }
    std::size_t words = 0;
    for (std::size_t index = 0; index < plan_.reach.size(); ++index) {
        const ClosureReach& reach = plan_.reach[index];
        for (int away = reach.nearest; away <= reach.farthest && plan_.elements[index].closure;
             ++away) {
            scan_.row_starts[reach.first_row + away - reach.nearest] = words;
            words += scan_.reached_lines[away]->line_used / 64 + 1;
        }
    }
    const std::size_t size = words * sizeof(std::uint64_t);
    const std::size_t room = scan_.dead_table.get() ? scan_.dead_table.get()->size() : 0;
    if (size > room)
        scan_.dead = static_cast<std::uint64_t*>(
            static_cast<void*>(scan_.dead_table.reserve(std::max(size, 2 * room))));
    if (scan_.dead)
        std::memset(scan_.dead, 0, size);
}

// The row of the closure at `index` for that line; null without a table, and for a line that the
// closure cannot reach from the start line, which has no row of its own.
std::uint64_t* Matcher::dead_places(std::size_t index, const TEXTLINE* line)
{
    if (!scan_.laid_out)
        lay_out_table();
    if (!scan_.dead)
        return nullptr;
    const ClosureReach& reach = plan_.reach[index];
    for (int away = reach.nearest; away <= reach.farthest; ++away) {
        if (scan_.reached_lines[away] == line)
            return scan_.dead + scan_.row_starts[reach.first_row + away - reach.nearest];
    }
    return nullptr;
}

// Moves past what the element matches.
bool Matcher::take(const PATTERNELEMENT& element, Position& at)
{
    ++scan_.tries;
    if (element.kind != PAT_CHARACTER)
        return anchor_holds(element.kind, at);
    if (plan_.direction == REVERSE)
        return step_backward(at) && element.mceq(char_at(at));
    return element.mceq(char_at(at)) && step_forward(at);
}

} // namespace vexel
