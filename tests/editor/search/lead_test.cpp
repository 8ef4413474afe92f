#include "editor/search/lead.h"

#include <gtest/gtest.h>

namespace test {
namespace {

vexel::Pattern compiled(const std::string& pattern)
{
    return *vexel::compile_magic_pattern(pattern, false);
}

std::string times(int count, std::string_view text)
{
    std::string repeated;
    for (; count > 0; --count)
        repeated += text;
    return repeated;
}

// On lines long enough to be looked at sixteen places at a time, where the probes alone would
// take a place that the run does not lie at: a class also lets through what agrees with its
// members in their common bits, `c` for `[ab]`.
TEST(Lead, LiesOnlyWhereEachOfItsElementsMatches)
{
    const struct {
        std::string pattern;
        std::string line;
        std::size_t at;
    } examples[] = {
        {"[ab]", times(20, "c") + "a", 20},
        {"[ab]x", times(10, "cx") + "ax", 20},
        {"x[ab]", times(10, "xc") + "xa", 20},
        {"abc", times(7, "axc") + "abc", 21},
        {"ab.*", times(10, "b") + times(10, "a") + "b", 19}, // its lead is the run before `.*`
    };
    for (const auto& [pattern, line, at] : examples) {
        SCOPED_TRACE(pattern + " in " + line);
        const std::optional<vexel::Lead> lead = vexel::Lead::of(compiled(pattern));
        ASSERT_TRUE(lead);
        EXPECT_EQ(lead->find_in(line, 0), at);
    }
}

// Where the probes rule the places out, a search checks hardly one of them element by element: a
// lead by its last element, a need by its longest run, or of those the one with the fewest
// members in front, before the runs that it would find everywhere.
TEST(Lead, ChecksHardlyAPlaceThatItsProbesRuleOut)
{
    const std::optional<vexel::Lead> lead = vexel::Lead::of(compiled("a..x"));
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->find_in(times(40, "a"), 0), std::string_view::npos);
    EXPECT_LE(lead->places_checked(), 1);

    for (const std::string pattern : {"[ab]z*xy", "[ab]z*x"}) {
        SCOPED_TRACE(pattern);
        const std::vector<vexel::Need> needs =
            vexel::Need::needs_of(compiled(pattern), vexel::FORWARD);
        ASSERT_EQ(needs.size(), 1);
        EXPECT_FALSE(needs.front().lies_in(times(40, "c")));
        EXPECT_LE(needs.front().places_checked(), 1);
    }
}

// The runs of a need lie one after the other, each in text of its own.
TEST(Need, HoldsItsRunsOnlyApart)
{
    const std::vector<vexel::Need> needs =
        vexel::Need::needs_of(compiled("abx*ba"), vexel::FORWARD);
    ASSERT_EQ(needs.size(), 1);
    EXPECT_FALSE(needs.front().lies_in("aba"));
    EXPECT_FALSE(needs.front().lies_in(times(20, "c") + "aba"));
    EXPECT_TRUE(needs.front().lies_in("abba"));
    EXPECT_TRUE(needs.front().lies_in("xab" + times(20, "c") + "bay"));
}

} // namespace
} // namespace test
