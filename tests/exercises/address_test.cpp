// Which addresses a program prints is open; how they relate is not.
#include "platform/console/memory.h"
#include "tests/exercises/cases.h"
#include "tests/support/process.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <vector>

namespace test {
namespace {

// One to four digits without a leading zero, so a null address does not match. The parentheses
// make each use a group that addresses() returns and that \1, \2 and so on can demand again.
const std::string UPPER = "([1-9A-F][0-9A-F]{0,3})";
const std::string LOWER = "([1-9a-f][0-9a-f]{0,3})";

// The addresses in the groups of a pattern that the whole output must match. Each group stands
// for another object, so no two may be equal.
std::vector<int> addresses(const std::string& program, const std::string& pattern)
{
    SCOPED_TRACE(program);
    const Sandbox::Result result = Sandbox().run(program);
    EXPECT_EQ(result.status, 0);

    // The pattern goes through text() because the output it must match has code page bytes and
    // \r\n line ends.
    const std::regex expression(text(pattern));
    std::smatch match;
    EXPECT_TRUE(std::regex_match(result.output, match, expression)) << result.output;
    std::vector<int> found(expression.mark_count());
    // Group 0 is the whole match, so the groups start at 1. Without a match the loop does not run
    // and the zeros remain.
    for (std::size_t i = 1; i < match.size(); ++i)
        found[i - 1] = std::stoi(match[i], nullptr, 16);
    EXPECT_EQ(std::set(found.begin(), found.end()).size(), found.size()) << result.output;
    return found;
}

TEST(Addresses, OneObjectHasOneAddressAndNoOtherHasIt)
{
    addresses("duplicate_text", repeated("Hallöchen, ich bin's\n", 2) + UPPER + " " + UPPER + "\n");
    addresses("array_address", "0\n" + LOWER + "\n\\1\n\\1\n");
    addresses("pointer_increment", UPPER + "\n1 2 2\n");
    addresses("pointer_intro", "0 " + UPPER + " \\1 " + UPPER + " 0\n");
    // The first line has groups 1 to 3 and the third line groups 4 and 5; all five must differ.
    addresses("pointer_levels", UPPER + " \\1 \\1 " + UPPER + " " + UPPER + "\n99 99 99\n" +
                                    "\\1 \\1 " + UPPER + " \\4 " + UPPER + "\n99 99 99\n");
}

TEST(Addresses, ElementsAscendByTheirSize)
{
    const std::string pairs = LOWER + " - 1\n\\1 - 1\n" + LOWER + " - 2\n\\2 - 2\n" + LOWER +
                              " - 3\n\\3 - 3\n" + LOWER + " - 4\n\\4 - 4\n" + LOWER +
                              " - 5\n\\5 - 5\n";
    // Each element is printed twice, the second time as a back reference. Five groups result, 2
    // bytes apart.
    const std::vector<int> elements = addresses("element_addresses", pairs);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(elements[i], elements[0] + 2 * i);
    EXPECT_EQ(addresses("element_addresses_indexed", pairs), elements);

    const std::vector<int> ends = addresses("pointer_diff", UPPER + " - " + UPPER + " = 6\n");
    // The printed difference counts elements: 6 of 2 bytes are 12.
    EXPECT_EQ(ends[0], ends[1] + 12);
}

TEST(Addresses, LocalArraysDoNotOverlap)
{
    const std::vector<int> starts =
        addresses("local_addresses", "([0-9A-F]{4}) ([0-9A-F]{4}) ([0-9A-F]{4})\n");
    const int sizes[] = {20, 20, 10};
    // A byte shared by two arrays enters the set once, so any overlap leaves fewer than 20 + 20 +
    // 10 = 50.
    std::set<int> bytes;
    for (int array = 0; array < 3; ++array) {
        for (int i = 0; i < sizes[array]; ++i)
            bytes.insert(starts[array] + i);
    }
    EXPECT_EQ(bytes.size(), 50U);
}

TEST(Addresses, TheRelationsHoldWhereverTheHostPutsTheObjects)
{
    // The alignment puts boundary on a multiple of 64K. Low 16 bits alone would give 8 - 0xFFF8
    // instead of 16 for the first check, and equal addresses for the second.
    alignas(0x10000) static const char memory[0x20010] = {};
    const char* const boundary = memory + 0x10000;

    EXPECT_EQ(console::address(boundary + 8) - console::address(boundary - 8), 16);
    EXPECT_NE(console::address(boundary), console::address(boundary + 0x10000));
}

} // namespace
} // namespace test
