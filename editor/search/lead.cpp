#include "editor/search/lead.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace vexel {

Lead::Probe::Probe(const PATTERNELEMENT& probed)
{
    unsigned in_all = 0xFF;
    unsigned in_some = 0;
    for (unsigned code = 0; code < probed.members.size(); ++code) {
        if (probed.members[code]) {
            in_all &= code;
            in_some |= code;
        }
    }
    const auto agreed = static_cast<std::uint8_t>(~(in_all ^ in_some));
    mask = Group{} + agreed;
    bits = Group{} + static_cast<std::uint8_t>(in_all);
    exact = std::size_t{1} << (8 - std::popcount(agreed)) == probed.members.count();
}

Lead::Group Lead::Probe::differences(const char* text) const
{
    Group group;
    std::memcpy(&group, text, GROUP_SIZE);
    return (group & mask) ^ bits;
}

Lead::Lead(std::span<const PATTERNELEMENT> run)
    : elements_(run.begin(), run.end()), first_(run.front()), last_(run.back()),
      probes_suffice_(run.size() <= 2 && first_.exact && last_.exact)
{}

namespace {

bool takes_a_character_of_the_line(const PATTERNELEMENT& element)
{
    return element.kind == PAT_CHARACTER && !element.closure && !element.mceq('\n');
}

} // namespace

std::optional<Lead> Lead::of(const Pattern& pattern)
{
    const auto end = std::ranges::find_if_not(pattern, takes_a_character_of_the_line);
    if (end == pattern.begin())
        return std::nullopt;
    return Lead({pattern.begin(), end});
}

// One bit for each place in the group at which the run may start, the first place lowest.
unsigned Lead::hopeful_places(const char* text) const
{
    const auto hopeful =
        (first_.differences(text) | last_.differences(text + elements_.size() - 1)) == 0;
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(hopeful);
    if ((halves[0] | halves[1]) == 0)
        return 0; // as in most groups
    // The product gathers the low bit of each byte of a half into its top byte.
    const auto gathered = [](std::uint64_t half) {
        return (half & 0x0101010101010101) * 0x0102040810204080 >> 56;
    };
    return static_cast<unsigned>(gathered(halves[0]) | gathered(halves[1]) << 8);
}

// Beyond a group's length, the elements between the probes rule out too little, and each place
// that they let through is looked at element by element.
bool Lead::probes_rule_out() const
{
    return elements_.size() <= GROUP_SIZE;
}

bool Lead::lies_at(std::string_view line, std::size_t at) const
{
    ++places_checked_;
    for (std::size_t index = 0; index < elements_.size(); ++index) {
        if (!elements_[index].mceq(line[at + index]))
            return false;
    }
    return true;
}

std::size_t Lead::find_in(std::string_view line, std::size_t from) const
{
    const std::size_t places = line.size() - std::min(elements_.size() - 1, line.size());
    // A run of common characters often lies at the very place, where one look finds it.
    if (from < places && lies_at(line, from))
        return from;
    if (places < GROUP_SIZE) {
        for (std::size_t at = from + 1; at < places; ++at) {
            if (lies_at(line, at))
                return at;
        }
        return std::string_view::npos;
    }
    static_assert(std::endian::native == std::endian::little, "the first place is the low byte");
    for (std::size_t group = from; group < places; group += GROUP_SIZE) {
        // The last group reaches back, so as to stay within the line, past places already seen.
        const std::size_t first = std::min(group, places - GROUP_SIZE);
        const std::size_t seen = group - first;
        for (unsigned hopeful = hopeful_places(&line[first]) >> seen << seen; hopeful != 0;
             hopeful &= hopeful - 1) {
            const std::size_t at = first + std::countr_zero(hopeful);
            if (probes_suffice_ || lies_at(line, at))
                return at;
        }
    }
    return std::string_view::npos;
}

std::vector<Need> Need::needs_of(const Pattern& pattern, Direction direction)
{
    // Each stretch between elements that may take a line end lies on one line. Counted from the
    // start of the pattern, so far line ends surely, and so many more perhaps, come before it.
    struct Stretch {
        Need need;
        int sure = 0;
        int perhaps = 0;
    };
    std::vector<Stretch> stretches(1);
    auto run_start = pattern.begin();
    const auto end_run = [&](auto element) {
        if (run_start != element)
            stretches.back().need.runs_.push_back(Lead({run_start, element}));
    };
    for (auto element = pattern.begin(); element != pattern.end(); ++element) {
        if (takes_a_character_of_the_line(*element))
            continue;
        end_run(element);
        run_start = element + 1;
        const LineEnds ends = line_ends_taken(*element);
        if (ends.most == 0)
            continue;
        stretches.push_back({{},
                             stretches.back().sure + ends.fewest,
                             stretches.back().perhaps + ends.most - ends.fewest});
    }
    end_run(pattern.end());

    const Stretch& last = stretches.back();
    std::vector<Need> needs;
    for (Stretch& stretch : stretches) {
        if (stretch.need.runs_.empty())
            continue;
        Need& need = needs.emplace_back(std::move(stretch.need));
        const auto rarest = std::ranges::min_element(need.runs_, {}, [](const Lead& run) {
            return std::pair(-std::ssize(run.elements_), run.elements_.front().members.count());
        });
        need.rarest_ = rarest - need.runs_.begin();
        const bool forward = direction == FORWARD;
        need.nearest = forward ? stretch.sure : last.sure - stretch.sure;
        need.farthest = need.nearest + (forward ? stretch.perhaps : last.perhaps - stretch.perhaps);
        need.beyond_start = &stretch == (forward ? &stretches.front() : &last);
    }
    return needs;
}

bool Need::probes_rule_out() const
{
    return std::ranges::all_of(runs_, &Lead::probes_rule_out);
}

bool Need::lies_in(std::string_view text) const
{
    // The rarest run alone rules out most text, at the cost of one look.
    if (rarest_ != 0 && runs_[rarest_].find_in(text, 0) == std::string_view::npos)
        return false;
    std::size_t from = 0;
    for (const Lead& run : runs_) {
        const std::size_t at = run.find_in(text, from);
        if (at == std::string_view::npos)
            return false;
        from = at + run.size();
    }
    return true;
}

long long Need::places_checked() const
{
    long long checked = 0;
    for (const Lead& run : runs_)
        checked += run.places_checked();
    return checked;
}

} // namespace vexel
