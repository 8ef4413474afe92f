/*
 * Checks how messages are formatted, how long they stay on the bottom row and what removes them.
 * `format_message` is tested directly, the rest through a running editor whose last screen row is
 * read back. User text must come through without being taken for a format. A message has to go
 * completely at the right moment, yet outlast a repaint until then.
 */
#include "editor/screen/message_format.h"
#include "tests/support/editor.h"

#include <algorithm>

namespace test {
namespace {

using vexel::format_message;
using namespace std::string_literals;

TEST(MessageFormat, ConvertsNumbersAndTexts)
{
    EXPECT_EQ(format_message("%d %d %D", -5, -32768, 100000), "-5 -32768 100000");
    EXPECT_EQ(format_message("%x %x %o", 255, -1, 8), "FF -1 10");
    // `%f` prints hundredths. The sign is handled apart from the whole part, as -5 has a whole
    // part of 0 and must still give -0.05.
    EXPECT_EQ(format_message("%f %f %f %f", 1234, 7, -150, -5), "12.34 0.07 -1.50 -0.05");
    // Inserted text is not scanned again: `%`, then the argument `%d%%` untouched, then `%d`.
    EXPECT_EQ(format_message("%%%s%%d", "%d%%"), "%%d%%%d");
}

TEST(MessageLine, ShowsTheUsersTextAsItStands)
{
    Editor editor("");
    editor.run("write-message \"%s %d 100%% %\"");
    EXPECT_EQ(editor.message(), "%s %d 100%% %");
    // `@` turns the string into a prompt, where `%%` is shown as one `%` but `%s` and `%D` remain
    // as written.
    editor.run("insert-string @\"%s%D 100%%:\"");
    EXPECT_EQ(editor.message(), "%s%D 100%:");

    std::set<std::string> seen;
    // Later output replaces the saving message, so it has to be caught while it is shown.
    editor.host.on_show = [&] { seen.insert(editor.message()); };
    editor.press("x^Xn%s%d^MM-z");
    EXPECT_TRUE(seen.contains("[Saving %s%d]"));
}

TEST(MessageLine, IsErasedByTheNextKeyHoweverLong)
{
    Editor editor(numbered_lines(30));
    const auto before = editor.host.picture.rows;
    // Longer than the 80 columns of the row, so erasing must also restore whatever lies beyond the
    // row's end.
    const std::string text(110, 'm');
    editor.run("write-message " + text);
    EXPECT_EQ(editor.message(), text);
    editor.press("^A");
    EXPECT_TRUE(editor.host.picture.rows == before);
}

TEST(MessageLine, IsErasedToItsLastCell)
{
    // The first text fills the row up to its last cell. The second starts with backspaces, which
    // must not make the erasing stop short.
    for (const std::string& text : {std::string(80, 'm'), "~b~b~bXYZ"s}) {
        Editor editor("");
        editor.run("write-message " + text);
        EXPECT_NE(editor.message(), "");
        editor.press("^A");
        // Looks at the cells themselves, since a row read as text would not show whether all 80
        // were written.
        const std::vector<platform::Cell>& cells = editor.host.picture.rows.at(24);
        EXPECT_EQ(cells.size(), 80U) << text;
        EXPECT_TRUE(std::ranges::all_of(cells, [](auto cell) { return cell.character == ' '; }));
    }
}

TEST(MessageLine, BackspacesStopAtItsStart)
{
    Editor editor("");
    editor.run("write-message \"~b~b~bXYZ\"");
    EXPECT_EQ(editor.message(), "XYZ");
    // Nothing of the first message may remain around the second.
    editor.run("write-message \"~b~b~bXYZ\"\nwrite-message next");
    EXPECT_EQ(editor.message(), "next");
}

TEST(MessageLine, KeepsTheLastFourLastingMessagesOnceEach)
{
    const struct {
        std::vector<int> lines; // of the files read, one message each
        // A fifth message pushes out the oldest. A repeated one moves to the end instead of
        // appearing twice, so 2, 3, 2, 4 leaves 3, 2, 4.
        std::vector<int> kept;
    } cases[] = {
        {{1, 2, 3, 4, 5}, {2, 3, 4, 5}},
        {{2, 3, 2, 4}, {3, 2, 4}},
    };
    for (const auto& [lines, kept] : cases) {
        Editor editor;
        std::string startup_file;
        for (const int count : lines) {
            const std::string name = "wide" + std::to_string(count);
            editor.host.files[name].clear();
            // Lines of 300 characters get wrapped on reading, and the line count makes each file's
            // message different.
            for (int line = 0; line < count; ++line)
                editor.host.files[name] += std::string(300, 'w') + "\r\n";
            startup_file += "insert-file " + name + '\n';
        }
        editor.host.files["vexel.rc"] = startup_file;
        editor.start();
        std::string messages;
        for (const int count : kept)
            messages += "[Long lines wrapped, Inserted " + std::to_string(count) + " lines] ";
        messages.pop_back();
        EXPECT_EQ(editor.message(), messages);
    }
}

TEST(MessageLine, OnlyWriteMessageGetsThroughWhileMessagesAreOff)
{
    Editor editor("");
    editor.run("set $discmd FALSE\nset-mark");
    EXPECT_EQ(editor.message(), "");
    // The second `set-mark` must not replace the text, and the ^A after it must not erase it; the
    // repaint by ^L does.
    editor.run("write-message hello\nset-mark");
    editor.press("^A");
    EXPECT_EQ(editor.message(), "hello");
    editor.press("^L");
    EXPECT_EQ(editor.message(), "");
}

TEST(MessageLine, AMessageSurvivesARepaintUntilAKeyHasFollowedIt)
{
    Editor editor("");
    // With 20 rows the message line moves to row 19, and the message has to move with it.
    editor.run("write-message news\n20 change-screen-size");
    EXPECT_EQ(editor.row(19), "news");
    editor.press("^A");
    EXPECT_EQ(editor.message(), "");
    // This repaint comes after a key has erased the message, so it must not bring it back.
    editor.press("M-22M-^S");
    EXPECT_EQ(editor.message(), "");
    editor.press("^X#no-such-filter^M");
    EXPECT_EQ(editor.message(), "[Execution failed]");
}

TEST(MessageLine, APromptThatCommandTextAnsweredDoesNotSurviveARepaint)
{
    // The start-up file itself answers the prompts. The prompt must then be gone, whereas
    // `describe-key` leaves its answer, which is a result and not a question.
    for (const auto& [script, message] : {std::pair{"bind-to-key yank ^T", ""},
                                          {"unbind-key ^T", ""},
                                          {"execute-named-command newline", ""},
                                          {"describe-key ^Y", ": describe-key ^Y yank"}}) {
        Editor editor;
        editor.host.files["vexel.rc"] = script;
        editor.start();
        EXPECT_EQ(editor.message(), message);
    }
}

} // namespace
} // namespace test
