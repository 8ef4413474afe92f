/*
 * Checks that running out of memory costs the user at most the command in progress and not the
 * text. The first test replays one editing scenario again and again, each time refusing a single
 * allocation one further on, until the scenario ends before the refusal comes. After a refusal the
 * step's status and message are checked and the buffer is saved and compared. The second test runs
 * the real program in a terminal under an address space limit.
 */
#include "editor/language/command_line.h"
#include "editor/state.h"
#include "platform/heap.h"
#include "tests/support/editor.h"
#include "tests/support/tmux.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace vexel;
using testing::MatchesRegex;

constexpr std::string_view NO_LINE = "Cannot allocate [0-9]+ bytes";

// `status` and `message` apply to the step in which the refusal falls; a step before it must
// return TRUE. The pattern has to match the whole message, so an empty alternative at its end also
// accepts a blank message line.
struct Step {
    std::string_view command;
    std::string_view message = NO_LINE; // a pattern, for when the step is refused memory
    Status status = FALSE;
};

// The order matters, as steps use what earlier ones left: `kill-region` needs the mark and the
// move, `yank` the kill, and `execute-macro-1` the macro stored by `execute-file`. The search is
// expected to succeed even when it is refused memory.
constexpr Step SCENARIO[] = {
    {"find-file notes", "Cannot allocate [0-9]+ bytes|Cannot create buffer"},
    {"insert-string \"a line that outgrows its room~nand another\""},
    {"set-mark"},
    {"2 next-line"},
    {"kill-region", "Cannot allocate [0-9]+ bytes|"},
    {"3 yank"},
    {"search-reverse line", "", TRUE},
    {"replace-string e \"a longer text than it was\"", "%Out of memory while inserting"},
    {"split-current-window", "Cannot allocate WINDOW block"},
    {"fill-paragraph"},
    {"insert-file notes"},
    {"set %name value", ""},
    {"list-buffers"},
    {"execute-file macros",
     "Cannot allocate [0-9]+ bytes|%Out of Memory during macro execution|"
     "%Out of memory during while scan|Out of memory while storing macro|Can not create macro|"},
    {"2 execute-macro-1", "Cannot allocate [0-9]+ bytes|%Out of Memory during macro execution|"
                          "%Out of memory during while scan"},
};

// Gives false when the scenario has no allocation of that number.
bool survives_losing_allocation(int number)
{
    Editor editor;
    editor.host.files["notes"] = "first line\nsecond line\n\nthird line\n";
    editor.host.files["macros"] = "1 store-macro\n!while TRUE\ninsert-string \"made by a "
                                  "macro~n\"\n!break\n!endwhile\n!endm\n";
    int left = number;
    // Refuses exactly one request. With `number` 3 the count goes 2, 1, 0: the third is refused,
    // and the later ones pass because the count is then negative. The rescue below depends on
    // that.
    platform::heap::allocation_gate = [&](std::size_t) { return --left != 0; };

    editor.start();
    // The refusal fell in start-up, where the editor has to give up with exit status 1 and there
    // is no text to save.
    if (left <= 0) {
        EXPECT_EQ(editor.exit_status, 1);
        return true;
    }
    for (const Step& step : SCENARIO) {
        SCOPED_TRACE(std::string(step.command));
        // Leaves no earlier message that could be taken for this step's.
        run_command_line("clear-message-line");
        const Status status = run_command_line(step.command);
        if (left > 0) {
            EXPECT_EQ(status, TRUE);
            continue;
        }
        EXPECT_EQ(status, step.status);
        EXPECT_THAT(editor.message(), MatchesRegex(std::string(step.message)));

        editor.press("^X^Wrescued^M");
        std::string text = editor.text();
        // `text` marks dot with `|`, and the saved file ends its lines with carriage returns as
        // well; both go before the two are compared.
        std::erase(text, '|');
        std::erase(editor.host.files.at("rescued"), '\r');
        EXPECT_EQ(editor.host.files.at("rescued"), text);
        return true;
    }
    return false;
}

TEST(OutOfMemory, EachAllocationMayFailAndTheTextCanStillBeSaved)
{
    int number = 1;
    for (;; ++number) {
        SCOPED_TRACE("allocation " + std::to_string(number));
        if (!survives_losing_allocation(number))
            break;
    }
    // If the gate were never called, the first round would already end the loop and the test would
    // pass without testing anything.
    EXPECT_GT(number, std::ssize(SCENARIO)) << "the gate is not being asked";
}

TEST(OutOfMemory, AFileThatIsTooLargeLeavesOtherBuffersSavable)
{
#ifdef VEXEL_SANITIZE
    GTEST_SKIP() << "the sanitizers need more address space than the limit allows";
#endif
    const Sandbox sandbox;
    sandbox.write("precious", "old\n");
    // 3,000,000 lines of 25 bytes are 75 MB, well over the limit of 40,000 kilobytes set below.
    sandbox.run("yes 'a line of the large file' | head -n 3000000 >large");

    const Tmux terminal(sandbox);
    terminal.enter("ulimit -v 40000; vexel precious");
    ASSERT_TRUE(terminal.shows("[Read 1 line]"));
    // Leaves an unsaved change in `precious` before memory runs out, so that the later save has
    // something to prove.
    terminal.type("new ");
    terminal.press("C-x C-f large Enter");
    ASSERT_TRUE(terminal.shows("Cannot allocate 32 bytes"));
    terminal.press("C-x b precious Enter C-x C-s");
    ASSERT_TRUE(terminal.shows("[Wrote 1 line]"));
    EXPECT_EQ(sandbox.read("precious"), "new old\n");
}

} // namespace
} // namespace test
