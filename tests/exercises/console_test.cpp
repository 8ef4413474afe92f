// What holds for all the programs alike.
#include "platform/console/format.h"
#include "tests/exercises/cases.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using console::format_fits;

static_assert(format_fits<int, char, double, const char*>("%4.4X %2.2c %lf %s\n"));
static_assert(!format_fits<double>("%d"));
static_assert(!format_fits<int>("%s"));
static_assert(!format_fits<int>("%d %d"));
static_assert(!format_fits<int, int>("%d"));
static_assert(!format_fits<int>("100%"));

TEST(Console, RedirectedOutputIsInCodePage437)
{
    expect_all({{"type_sizes | head -n 1", "",
                 "Datentyp-Gr\x94\xE1"
                 "en\r\n"}});
}

TEST(Console, EndlessProgramsEndQuietlyWhenTheirOutputIsClosed)
{
    for (const std::string program : {"sqrt_iterate", "sum_endless", "shared_counter"}) {
        expect_all({
            {"trap '' PIPE; " + program + " | true", "", ""},
            {program + " >&-", "", "", 4},
        });
    }
}

TEST(Console, LostOutputIsNoSuccess)
{
    expect_all({
        {"hello_world >/dev/full", "", "", 4, text("Fehler\n")},
        {"sum_endless >/dev/full", "", "", 4, text("Fehler\n")},
    });
}

TEST(Console, APromptIsSentBeforeItsAnswerIsAwaited)
{
    expect_all({{"mkfifo keys; timeout 20 greeting <>keys | { head -c 13; echo Zorni >keys; cat; }",
                 "", text("Ihr Vorname: Hallo, alter Freund\n")}});
}

} // namespace
} // namespace test
