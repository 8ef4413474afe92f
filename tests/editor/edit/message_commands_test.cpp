/*
 * Checks that write-message shows its text unchanged, percent signs included, even with $discmd
 * FALSE, and that clear-message-line empties the line.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

TEST(Messages, AreWrittenAsTypedEvenWhileOthersAreOff)
{
    Editor editor("|");
    editor.press("M-Xwrite-message^M");
    EXPECT_EQ(editor.message(), "Message to write:");
    editor.run("set $discmd FALSE\nwrite-message \"100% %d %%\"");
    EXPECT_EQ(editor.message(), "100% %d %%");
    editor.run("clear-message-line");
    EXPECT_EQ(editor.message(), "");
}

} // namespace
} // namespace test
