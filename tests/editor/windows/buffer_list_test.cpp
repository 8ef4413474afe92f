/*
 * Shows the buffer list and other listings, and checks their rows, their windows and whose buffer
 * they are written to. A listing's buffer belongs to the editor until the user changes its text or
 * gives it a file. From then on the listing has to use another buffer, and the user's is listed,
 * deleted, asked about and saved like the rest. The last two tests try this by crossing ways to
 * open such a buffer with ways to take it over.
 */
#include "editor/text/buffer.h"
#include "tests/support/editor.h"

#include <functional>

namespace test {
namespace {

using enum vexel::Status;

// The upper window has rows 0 to 10 and its mode line is row 11, so the list starts at row 12. Two
// heading rows and the one for the global modes come first.
constexpr int FIRST_BUFFER_ROW = 15; // when the list is in the lower of two windows

// A buffer row of the list on the screen names it.
bool lists(const Editor& editor, std::string_view name)
{
    for (int row = 0; row < 24; ++row) {
        const std::string text = editor.row(row);
        // The modes start in column 3, behind the marks, and the name in column 21, as long as the
        // size has at most 7 digits. Two blanks end the name, so Binding list with its single
        // blank stays whole. Where none follow, the length wraps to a huge number and substr takes
        // the rest of the row.
        if (text.size() >= 21 && text.find_first_not_of(" @*", 0) == 3 &&
            text.substr(21, text.find("  ", 21) - 21) == name)
            return true;
    }
    return false;
}

TEST(BufferList, ShowsMarksModesSizesAndNames)
{
    Editor editor;
    // Without the carriage returns this is 5 characters, line ends included, and the a typed below
    // makes the 6 in the list. The file has to exist before start() reads it.
    editor.host.files["dir/a.c"] = "\r\nbc\r\n\r\n";
    // The modes set with M-m go to the global row alone, since both buffers exist by then. The
    // second file has not been visited yet, hence its size of 0 and the missing @.
    editor.start({"dir/a.c", "a-very-long-name.txt"},
                 "a^Xmcmode^M^Xmview^MM-mwrap^MM-masave^M^X^B");
    EXPECT_EQ(editor.value("$cbufname"), "a.c");
    editor.press("^Xo");
    EXPECT_EQ(editor.text(), "|AC MODES        Size Buffer        File\n"
                             "-- -----        ---- ------        ----\n"
                             "   W.......A         Global Modes\n"
                             "   .........       0 a-very-long-nam a-very-long-name.txt\n"
                             "@* .C..V....       6 a.c           dir/a.c\n");
    EXPECT_TRUE(editor.row(23).starts_with("== Vexelquill 3.9 () == [List] =="));
}

TEST(BufferList, ARowWithoutAFileEndsAfterTheName)
{
    Editor editor("");
    editor.press("^X^B^Xo^N^N^N^E");
    EXPECT_EQ(editor.text(), "AC MODES        Size Buffer        File\n"
                             "-- -----        ---- ------        ----\n"
                             "   .........         Global Modes\n"
                             "@  .........       0 main|\n");
}

TEST(BufferList, AnArgumentAddsInvisibleBuffersAndAShownListIsRefreshed)
{
    Editor editor("");
    // The list is left with dot on its third line and then made again, which must reuse the window
    // and put dot back at the top.
    editor.press("^X^B^Xo^N^N^Xo^U^X^B");
    // The list's own size is taken when its row is written, after the three rows above it: 40, 40
    // and 34 characters with their line ends make 114.
    EXPECT_EQ(editor.row(FIRST_BUFFER_ROW), "@  .........     114 [List]");
    EXPECT_EQ(editor.row(FIRST_BUFFER_ROW + 1), "@  .........       0 main");
    EXPECT_EQ(editor.value("$wline"), "11");
    editor.press("^Xo");
    EXPECT_TRUE(editor.text().starts_with("|AC MODES"));
}

TEST(BufferList, TheSizeColumnGrowsAndALongRowIsCut)
{
    std::string text;
    // 500 lines of 20000 characters, line ends included, make 10000000, one digit more than the
    // column holds. The name moves right by one, but the file still starts at column 35, so its
    // 100 characters would pass the 127 at which the row is cut.
    for (int i = 0; i < 500; ++i)
        text += std::string(19999, 'x') + '\n';
    Editor editor(text);
    editor.run("set $cfname " + std::string(100, 'f'));
    editor.press("^X^B^XoM-4M-g");
    EXPECT_TRUE(editor.row(FIRST_BUFFER_ROW).starts_with("@  ......... 10000000 main         fff"));
    EXPECT_EQ(editor.value("$lwidth"), "127");
}

TEST(BufferList, NeedsRoomForASecondWindow)
{
    Editor editor("");
    EXPECT_EQ(editor.run("4 change-screen-size\nlist-buffers"), FALSE);
    EXPECT_EQ(editor.message(), "Cannot split a 2 line window");
}

TEST(BufferList, ItsBufferIsMadeAgainAfterBeingDeleted)
{
    Editor editor("");
    editor.host.files["f"] = "text\r\n";
    // Deleting ignores an invisible buffer, so a file is read into it first. The new list buffer
    // is invisible again and has no row of its own.
    editor.press("^Xb[List]^M^X^Rf^M^Xbmain^M^Xk[List]^M^X^B");
    EXPECT_EQ(editor.row(FIRST_BUFFER_ROW), "@  .........       0 main");
    EXPECT_EQ(editor.row(FIRST_BUFFER_ROW + 1), "");
}

TEST(BufferList, StaysInItsBufferWhateverThatIsCalled)
{
    Editor editor("|mine\n");
    // The list's buffer is now called old, and the user's main is called [List]. Finding the
    // list's buffer by name would overwrite mine, whose 5 characters the row still shows.
    editor.press("^X^B^XoM-^Nold^M^XoM-^N[List]^M^X^B");
    EXPECT_EQ(editor.text(), "|mine\n");
    EXPECT_EQ(editor.row(FIRST_BUFFER_ROW), "@  .........       5 [List]");
}

// A procedure's buffer is invisible until the user reads a file into it, found or not.
TEST(BufferList, AFileReadIntoAnInvisibleBufferMakesItAUsersBuffer)
{
    for (const auto& [file, row] : {std::pair{"f", "@  .........       5 [p]           f"},
                                    {"missing", "@  .........       0 [p]           missing"}}) {
        SCOPED_TRACE(file);
        Editor editor("");
        editor.host.files["f"] = "text\n";
        editor.run("store-procedure p\n!endm");
        editor.press("^Xb[p]^M^X^R" + std::string(file) + "^M^Xbmain^M^X^B");
        EXPECT_EQ(editor.row(FIRST_BUFFER_ROW), row);
        editor.press("^X1^Xx");
        EXPECT_EQ(editor.value("$cbufname"), "[p]");
    }
}

// Stored macros and procedures are the editor's, to be run, until a file is read into them.
TEST(BufferList, TypingOrNamingLeavesAProceduresBufferHidden)
{
    for (const char* keys : {"X", "^XNnotes^M", "^XNnotes^MX"}) {
        SCOPED_TRACE(keys);
        Editor editor("");
        editor.run("store-procedure p\n!endm");
        editor.press("^Xb[p]^M" + std::string(keys) + "^Xbmain^M^X^B");
        EXPECT_FALSE(lists(editor, "[p]"));
        // Even with an X typed into it, the hidden buffer must not hold up leaving.
        editor.press("^X^C");
        EXPECT_EQ(editor.exit_status, 0);
    }
}

std::string without_dot(std::string text)
{
    std::erase(text, '|');
    return text;
}

// The user may go to a listing's buffer and make it a text of their own. It stays theirs, and the
// listing takes a buffer of its own.
TEST(Listing, NeverEmptiesABufferThatHoldsTheUsersText)
{
    const struct {
        const char* keys;
        const char* buffer;
        const char* again; // with another text, but into the same buffer
        const char* first_row;
    } listings[] = {
        {"^X^B", "[List]", "^X^B", "AC MODES        Size Buffer        File"},
        {"M-Xdescribe-bindings^M", "Binding list", "M-Agrow^M", "grow-window              ^X^"},
        {"M-Agrow^M", "Binding list", "M-Xdescribe-bindings^M", "abort-command            ^G"},
    };
    const struct {
        const char* keys;
        const char* file;
        bool changed;
    } takings[] = {
        {"^X^Rf.txt^M", "f.txt", false},
        {"^X^Rf.txt^MX", "f.txt", true},
        {"^XNnotes^M", "notes", false},
        {"X", "", true},
    };
    for (const auto& listing : listings) {
        for (const auto& taking : takings) {
            SCOPED_TRACE(std::string(listing.keys) + taking.keys + listing.again);
            Editor editor("");
            editor.host.files["f.txt"] = "hello\n";
            const std::string go_to = std::string("^Xb") + listing.buffer + "^M";
            // The listing is in VIEW mode, which would refuse the X, so that mode is taken off
            // before the user's keys.
            editor.press(listing.keys + go_to + "^X^Mview^M" + taking.keys);
            const std::string text = without_dot(editor.text());
            editor.press("^Xbmain^M" + std::string(listing.again));

            bool shown = false;
            bool renamed = false; // the listing's buffer
            for (int row = 0; row < 24; ++row) {
                shown |= editor.row(row) == listing.first_row;
                // The listing's new buffer has the old name with a 0 added, such as [List]0, which
                // is looked for between blanks. The blank added to the row lets the name also
                // match at its very end.
                renamed |= (editor.row(row) + ' ').find(std::string(" ") + listing.buffer + "0 ") !=
                           std::string::npos;
            }
            EXPECT_TRUE(shown);
            EXPECT_TRUE(renamed);
            editor.press(go_to);
            EXPECT_EQ(without_dot(editor.text()), text);
            EXPECT_EQ(editor.value("$cfname"), taking.file);
            editor.press("^X^C");
            // With changes the editor asks first and is still running, so there is no exit status
            // yet.
            EXPECT_EQ(editor.exit_status, taking.changed ? std::nullopt : std::optional(0));
        }
    }
}

// The help and the buffer list keep out of the user's way. Once the user makes one of them, or
// the binding list, theirs, it is like any other buffer: listed, reached by next-buffer, killed,
// asked about when leaving and saved by quick-exit.
TEST(OwnBuffers, AreTheUsersOnceTheyHoldTheirText)
{
    const struct {
        const char* keys; // leave it in the current window
        const char* name;
        const char* file; // that it holds
        bool shown;       // before the user takes it
    } own_buffers[] = {
        {"^X^B^Xo", "[List]", "", false},
        {"M-?", "vexel.hlp", "vexel.hlp", false},
        {"M-Agrow^M", "Binding list", "", true},
    };
    const struct {
        const char* keys;
        const char* script;
        const char* file; // that it is given
        bool changed;
    } takings[] = {
        {"", "", "", false},
        {"^X^Mview^MX", "", "", true},
        {"^X^Mview^MM- ^EM-w^Y", "", "", true},
        {"^X^Mview^M", "insert-string X", "", true},
        {"^XNnotes^M", "", "notes", false},
        {"^XNnotes^M^X^Mview^MX", "", "notes", true},
        {"^X^Rf.txt^M", "", "f.txt", false},
        {"^X^Wnotes^M", "", "notes", false},
        {"^X^Wnotes^M^X^Mview^MX", "", "notes", true},
    };
    for (const auto& own : own_buffers) {
        for (const auto& taking : takings) {
            SCOPED_TRACE(std::string(own.keys) + taking.keys + taking.script);
            // Changed text or a file name makes the buffer the user's. The binding list is shown
            // even without either.
            const bool shown = own.shown || taking.changed || *taking.file;
            // A new editor for each check, because the checks delete the buffer or leave the
            // editor, which would spoil the next one.
            const auto check_after = [&](std::string_view keys,
                                         const std::function<void(Editor&)>& then) {
                Editor editor;
                editor.host.files = {{"vexel.hlp", "advice\n"}, {"f.txt", "hello\n"}};
                editor.start({}, std::string(own.keys) + taking.keys);
                editor.run(taking.script);
                editor.press(keys);
                then(editor);
            };

            check_after("^X^B", [&](Editor& editor) { EXPECT_EQ(lists(editor, own.name), shown); });
            check_after("^Xo", [&](Editor& editor) {
                // The other window holds main, so next-buffer has somewhere to go only if the
                // taken buffer counts as visible.
                EXPECT_EQ(editor.run("next-buffer"), vexel::status_of(shown));
                EXPECT_EQ(editor.value("$cbufname"), shown ? own.name : "main");
            });
            check_after("^X0^Xk" + std::string(own.name) + "^M", [&](Editor& editor) {
                EXPECT_EQ(editor.message(), taking.changed ? "Discard changes [y/n]?" : "");
                // The window is closed first, as a shown buffer can't be deleted. The buffer then
                // survives in two cases: it is hidden and the command ignores it, or it is changed
                // and the question is still open.
                EXPECT_EQ(vexel::lookup_buffer(own.name) != nullptr, !shown || taking.changed);
            });
            check_after("^X^C", [&](Editor& editor) {
                EXPECT_EQ(editor.exit_status, taking.changed ? std::nullopt : std::optional(0));
            });
            check_after("", [&](Editor& editor) {
                const std::string text = without_dot(editor.text());
                // A file given by the user replaces the buffer's own. The help text has one from
                // the start, so an X typed there is saved to vexel.hlp, while a changed list
                // without a file stops quick-exit.
                const std::string file = *taking.file ? taking.file : own.file;
                editor.press("M-z");
                if (taking.changed && file.empty()) {
                    EXPECT_EQ(editor.message(), "No file name");
                    return;
                }
                EXPECT_EQ(editor.exit_status, 0);
                if (taking.changed) {
                    std::string saved = editor.host.files[file];
                    // Files are written with carriage returns, which the text in the editor
                    // doesn't have.
                    std::erase(saved, '\r');
                    EXPECT_EQ(saved, text);
                }
            });
        }
    }
}

} // namespace
} // namespace test
