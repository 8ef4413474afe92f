/*
 * Makes, selects, renames and deletes buffers by keys and by commands, and compares the list of
 * names, the messages and the returned status. Most of it turns on which buffer is active or
 * shown: a shown buffer can't be deleted, and a buffer's dot and mark have to outlast the time in
 * which no window shows it.
 */
#include "editor/state.h"
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

// In the order of the list, with '>' before the active one.
std::string buffer_names()
{
    std::string names;
    for (const vexel::EDITBUFFER& buffer : vexel::all_buffers())
        names += (&buffer == vexel::active_buffer ? " >" : " ") + buffer.buffer_name;
    // Each name brings its own separator, so the first character is always a blank or the blank
    // before '>', and goes.
    return names.substr(1);
}

TEST(Buffers, AreMadeChosenRenamedAndDeleted)
{
    const struct {
        const char* name;
        const char* keys;
        const char* buffers;
        const char* message = "";
    } cases[] = {
        {"the list is in byte order", "^Xb\x84^M^XbZ^M", ">Z [List] a b main \x84"},
        {"a name keeps 15 characters", "^Xb0123456789abcdefg^M",
         ">0123456789abcde [List] a b main"},
        {"an empty name selects nothing", "^Xb^M", "[List] >a b main"},
        {"an invisible buffer can be selected", "^Xb[List]^M", ">[List] a b main"},
        {"next-buffer takes a count", "M-2^Xx", "[List] a b >main", "Arg: 2"},
        {"and wraps past invisible buffers", "M-2^Xx^Xx", "[List] >a b main"},
        {"and needs a count above 0", "M-0^Xx^U-^Xx", "[List] >a b main", "Arg: -1"},
        {"a renamed buffer keeps its place", "M-^Nzz^M^Xbm^M", "[List] >m zz b main"},
        {"a name that is taken is asked again", "M-^Nb^Mc^M", "[List] >c b main"},
        {"its own name is not", "M-^Na^M", "[List] >a b main"},
        {"delete-buffer", "^Xkb^M", "[List] >a main"},
        {"ignores unknown and invisible names", "^Xkq^M^Xk[List]^M", "[List] >a b main"},
        {"refuses a shown buffer", "^X2^Xx^Xka^M", "[List] a >b main", "Buffer is being displayed"},
        {"asks about changes", "x^Xx^Xka^Mn", "[List] a >b main", "Discard changes [y/n]?"},
        {"and takes yes", "x^Xx^Xka^My", "[List] >b main", "Discard changes [y/n]?"},
        {"unless they were unmarked", "xM-~^Xx^Xka^M", "[List] >b main"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        Editor editor("");
        // Selecting a name that doesn't exist makes the buffer. Each case therefore starts with a
        // active, b and main behind it, and the invisible [List].
        editor.press("^Xbb^M^Xba^M");
        editor.press(example.keys);
        EXPECT_EQ(buffer_names(), example.buffers);
        EXPECT_EQ(editor.message(), example.message);
    }
}

TEST(Buffers, CommandsReportFailure)
{
    Editor editor("");
    // The one other buffer, [List], is invisible, so there is nothing to go to. Deleting an
    // unknown name counts as done, while a shown buffer or a refused question is a failure.
    EXPECT_EQ(editor.run("next-buffer"), FALSE);
    EXPECT_EQ(editor.run("delete-buffer main"), FALSE);
    EXPECT_EQ(editor.run("delete-buffer nothing"), TRUE);
    editor.press("x^Xba^M");
    EXPECT_EQ(editor.run("delete-buffer main", "n"), FALSE);
}

TEST(Buffers, KeepTheirDotAndMark)
{
    // In the first row the mark is at column 1 and dot at 2 when main is left. The 1 typed on
    // return goes in at column 2, and ^X^X then shows the mark still at 1. In the last row main is
    // shown elsewhere, so its dot is taken from that window.
    check({
        {"while no window shows them", "a|bc\n", "M-.^F^Xbx^M^Xbmain^M1^X^X", "a|b1c\n"},
        {"when shown again in the same window", "a|bc\n", "^Xbmain^M", "a|bc\n"},
        {"when their last window is deleted", "a|bc\n", "^X2^Xbx^M^Xo^F^X0^Xbmain^M", "ab|c\n"},
        {"a second window starts at the first one's dot", "|abc\n", "^X2^Xbx^M^Xo^E^Xo^Xbmain^M",
         "abc|\n"},
    });
}

TEST(Buffers, ANewOneTakesTheGlobalModes)
{
    Editor editor("");
    editor.press("M-mexact^M");
    EXPECT_EQ(editor.value("$cmode"), "0");
    editor.press("^Xbx^M");
    EXPECT_EQ(editor.value("$cmode"), "8");
}

TEST(Buffers, RenamingGivesUpWhenCommandTextRunsOut)
{
    Editor editor("");
    EXPECT_EQ(editor.run("name-buffer\nselect-buffer a\nselect-buffer b"), TRUE);
    // The name a is taken. At the keyboard another would be asked for, but a command line has no
    // more text to give, so the command must fail instead of asking on, and b keeps its name.
    EXPECT_EQ(editor.run("name-buffer a"), FALSE);
    EXPECT_EQ(editor.value("$cbufname"), "b");
}

TEST(Buffers, PagingRightAfterASwitchStartsFromTheRealTopLine)
{
    Editor editor(numbered_lines(100));
    editor.press("M-50M-g^Xbx^M");
    // Input is reported as waiting while the switch and the paging are pressed. The commands
    // further down do the same within a single run.
    editor.host.type_ahead = true;
    editor.press("^Xbmain^M^V");
    EXPECT_EQ(editor.row(0), "60");

    editor.run("select-buffer x\nselect-buffer main\nnext-page");
    EXPECT_EQ(editor.row(0), "70");
}

} // namespace
} // namespace test
