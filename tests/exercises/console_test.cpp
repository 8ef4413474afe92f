// What holds for all the programs alike.
#include "platform/console/format.h"
#include "tests/exercises/cases.h"
#include "tests/support/process.h"

#include <gtest/gtest.h>

#include <csignal>

namespace test {
namespace {

using console::format_fits;
using console::Int;
using console::Long;

// The fold is true only if each single format is refused; one that fits makes the assertion fail.
template <class T, class... Formats>
constexpr bool refuses_all(Formats... formats)
{
    return (!format_fits<T>(formats) && ...);
}

static_assert(format_fits<int, char, double, const char*>("%4.4X %2.2c %lf %s\n"));
static_assert(format_fits<Long, Int, float>("%10.8ld %.10o %20f"));
static_assert(!format_fits<int, int>("%d"));
// The check accepts less than printf does: %05d would be valid for an int, but flags, %% and a
// precision of zero are refused along with wrong types and counts.
static_assert(refuses_all<int>("%d %d", "100%", "%d%%", "%s", "%f"));
static_assert(refuses_all<int>("%05d", "%-5d", "%+d", "% d", "%#x", "%*d", "%.0d", "%.d"));
static_assert(refuses_all<Long>("%lx", "%lX", "%lo", "%lc", "%lld", "%hd"));
static_assert(refuses_all<Int>("%ld"));
static_assert(refuses_all<double>("%d", "%.2lf", "%.0f", "%.f", "%08f", "%Lf", "%g"));
static_assert(refuses_all<long double>("%lf"));
static_assert(refuses_all<const char*>("%10s", "%.2s", "%.0s", "%ls", "%c", "%x"));
static_assert(refuses_all<std::nullptr_t>("%s"));

enum Colour { red };
static_assert(refuses_all<Colour>("%s"));

TEST(Console, RedirectedOutputIsInCodePage437)
{
    // The bytes are spelled out rather than made by text(), so that the conversion itself is
    // tested. The literal is split because the e after \xE1 would be taken as another hex digit.
    expect_all({{"type_sizes | head -n 1", "",
                 "Datentyp-Gr\x94\xE1"
                 "en\r\n"}});
}

TEST(Console, EndlessProgramsEndQuietlyWhenTheirOutputIsClosed)
{
    // With SIGPIPE ignored, the write to the closed pipe fails instead of killing the program,
    // which must then end by itself. The 0 is the status of true. With no output stream from the
    // start, the program's own status 4 is seen.
    for (const std::string program : {"sqrt_iterate", "sum_endless", "shared_counter"}) {
        expect_all({
            {"trap '' PIPE; " + program + " | true", "", ""},
            {program + " >&-", "", "", 4},
        });
    }
}

TEST(Console, AProgramThatPrintsWithoutEndIsStoppedAtTheWriteLimit)
{
    const Sandbox sandbox;
    const Sandbox::Result result = sandbox.run("sum_endless");
    // A shell reports death by a signal as 128 plus its number; SIGXFSZ is sent when a file would
    // exceed its size limit.
    EXPECT_EQ(result.status, 128 + SIGXFSZ);
    EXPECT_EQ(result.output.size(), WRITE_LIMIT);
    EXPECT_TRUE(result.output.starts_with("111111111111111.125000\r\n"));
}

TEST(Console, LostOutputIsNoSuccess)
{
    // Every write to /dev/full fails for lack of space. A short text may meet that error only when
    // its buffer is flushed at the end, so this has to be checked too.
    expect_all({
        {"hello_world >/dev/full", "", "", 4, text("Fehler\n")},
        {"sum_endless >/dev/full", "", "", 4, text("Fehler\n")},
    });
}

TEST(Console, APromptIsSentBeforeItsAnswerIsAwaited)
{
    // head waits for the 13 bytes of "Ihr Vorname: " before the name is sent. A prompt held back
    // in a buffer would leave both sides waiting until timeout steps in. Opening the pipe with <>
    // keeps the open from blocking.
    expect_all({{"mkfifo keys; timeout 20 greeting <>keys | { head -c 13; echo Zorni >keys; cat; }",
                 "", text("Ihr Vorname: Hallo, alter Freund\n")}});
}

} // namespace
} // namespace test
