#include "editor/search/lead.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace vexel {

Lead::Probe::Probe(const PATTERNELEMENT& probed) : element(probed)
{
    unsigned in_all = 0xFF;
    unsigned in_some = 0;
    for (unsigned code = 0; code < element.members.size(); ++code) {
        if (element.members[code]) {
            in_all &= code;
            in_some |= code;
        }
    }
    mask = Group{} + static_cast<std::uint8_t>(~(in_all ^ in_some));
    bits = Group{} + static_cast<std::uint8_t>(in_all);
}

Lead::Group Lead::Probe::differences(const char* text) const
{
    Group group;
    std::memcpy(&group, text, GROUP_SIZE);
    return (group & mask) ^ bits;
}

Lead::Lead(const PATTERNELEMENT& first, const PATTERNELEMENT& last, std::size_t gap)
    : first_(first), last_(last), gap_(gap)
{}

namespace {

bool may_take_nothing(const PATTERNELEMENT& element)
{
    return element.kind != PAT_CHARACTER || element.closure;
}

bool takes_a_character_of_the_line(const PATTERNELEMENT& element)
{
    return !may_take_nothing(element) && !element.mceq('\n');
}

} // namespace

std::optional<Lead> Lead::of(const Pattern& pattern, Direction direction)
{
    const auto end = std::ranges::find_if_not(pattern, takes_a_character_of_the_line);
    if (end == pattern.begin())
        return std::nullopt;
    const std::size_t gap = end - pattern.begin() - 1;
    return direction == FORWARD ? Lead(pattern.front(), end[-1], gap)
                                : Lead(end[-1], pattern.front(), gap);
}

std::vector<Lead> Lead::needs_of(const Pattern& pattern)
{
    std::vector<Lead> needs;
    for (auto element = std::ranges::find_if_not(pattern, takes_a_character_of_the_line);
         element != pattern.end(); ++element) {
        if (may_take_nothing(*element))
            continue;
        if (element->mceq('\n'))
            break;
        const auto same = [&](const Lead& need) {
            return need.first_.element.members == element->members;
        };
        if (std::ranges::none_of(needs, same))
            needs.push_back(Lead(*element, *element, 0));
    }
    // The fewer characters a need admits, the more lines it tends to rule out by itself.
    std::ranges::stable_sort(needs, {},
                             [](const Lead& need) { return need.first_.element.members.count(); });
    return needs;
}

bool Lead::rules_out_group(const char* text) const
{
    const auto hopeful = (first_.differences(text) | last_.differences(text + gap_)) == 0;
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(hopeful);
    return (halves[0] | halves[1]) == 0;
}

std::size_t Lead::find_in(std::string_view line, std::size_t from) const
{
    const std::size_t places = line.size() - std::min(gap_, line.size());
    for (std::size_t group = from; group < places; group += GROUP_SIZE) {
        // The last group reaches back, so as to stay within the line.
        if (places >= GROUP_SIZE && rules_out_group(&line[std::min(group, places - GROUP_SIZE)]))
            continue;
        for (std::size_t at = group; at < std::min(group + GROUP_SIZE, places); ++at) {
            if (first_.element.mceq(line[at]) && last_.element.mceq(line[at + gap_]))
                return at;
        }
    }
    return std::string_view::npos;
}

} // namespace vexel
