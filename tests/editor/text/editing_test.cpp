/*
 * Inserts, splits, deletes and joins lines, and checks the text, dot and what was saved for
 * yanking. Positions held elsewhere, by the mark or a second window, have to follow each change.
 * Changes that are refused, for VIEW mode, line length or lack of memory, have to leave the text
 * as it was, so those tests compare it with the text before.
 */
#include "platform/heap.h"
#include "tests/support/editor.h"

namespace test {
namespace {

using enum vexel::Status;

TEST(Editing, InsertsAndSplits)
{
    check({
        {"the first character makes the first line", "|", "ab", "ab|\n"},
        {"typing at the end of the buffer adds a line", "a\n|", "b", "a\nb|\n"},
        {"a full line grows", "01234567|89abcdef\n", "xy", "01234567xy|89abcdef\n"},
        {"a split leaves dot on the second half", "ab|cd\n", "^M", "ab\n|cd\n"},
        {"a split at the end of the buffer adds an empty line", "a\n|", "^M", "a\n\n|"},
        {"insert-space stays before its blanks", "a|b\n", "M-3^C", "a|   b\n"},
        {"and takes no count below 1", "a|b\n", "M-0^C^U-^C", "a|b\n"},
    });
}

TEST(Editing, DeletesAndJoins)
{
    // A count runs on over line ends: from a|b the 7 characters are b, a line end, c, d, two line
    // ends and e, which leaves a|fg. The line end of a last line with text stays, yet goes into
    // the saved text on each try, so two tries yank two line ends.
    check({
        {"a line end counts as one character", "a|bc\nde\n", "M-3^D", "a|de\n"},
        {"whole lines and a part", "a|b\ncd\n\nefg\n", "M-7^D", "a|fg\n"},
        {"all of which is saved", "a|b\ncd\n\nefg\n", "M-7^D^Y", "ab\ncd\n\ne|fg\n"},
        {"a join that needs more room", "0123456789|\nabcdefghij\n", "^D",
         "0123456789|abcdefghij\n"},
        {"the last line keeps its line end", "ab|\n", "^D", "ab|\n"},
        {"though each try saves one", "ab|\n", "M-2^D^Y", "ab\n\n|\n"},
        {"an empty last line goes", "a\n|\n", "^D", "a\n|"},
        {"what lies before the end of the buffer stays deleted", "a\n|b\nc\n", "M-9^D", "a\n|"},
    });
    // Deleting the last line end succeeds although it stays. Running out of characters is what
    // fails: ab and its line end make 3, one short of the count of 4.
    EXPECT_EQ(Editor("ab|\n").run("delete-next-character"), TRUE);
    EXPECT_EQ(Editor("|ab\n").run("4 delete-next-character"), FALSE);
}

// Each case is run twice: the place is held first by the mark, then by another window's dot.
TEST(Editing, OtherPositionsFollowTheText)
{
    for (const Case& example : std::initializer_list<Case>{
             {"insertion before it", "ab|c\n", "^Axy", "xyab|c\n"},
             {"insertion at it", "ab|c\n", "xy", "ab|xyc\n"},
             {"insertion that moves the line", "ab|c\n", "^AM-14x", "xxxxxxxxxxxxxxab|c\n"},
             {"split before it", "ab|c\n", "^B^M", "a\nb|c\n"},
             {"split at it", "ab|c\n", "^M", "ab\n|c\n"},
             {"split after it", "a|bc\n", "^F^M", "a|b\nc\n"},
             {"deletion before it", "abc|d\n", "^AM-2^D", "c|d\n"},
             {"deletion around it", "ab|cd\n", "^BM-2^D", "a|d\n"},
             {"join", "ab\nc|d\n", "^A^H", "abc|d\n"},
             {"join that moves the line", "0123456789\nabcde|fghij\n", "^A^H",
              "0123456789abcde|fghij\n"},
             {"deletion of its line", "ab\nc|d\nef\n", "^PM-6^D", "a|f\n"},
             {"deletion of its empty last line", "a\n|\n", "^D", "a\n|"},
         }) {
        for (const auto& [hold, go_back] : {std::pair{"M-.", "^X^X"}, {"^X2", "^Xo"}}) {
            Editor editor(example.before);
            // The position is taken where '|' stands in the text before. The keys then move dot
            // away and edit, and go_back returns to the held position, so '|' in the text after
            // shows where that went, not where the edit left dot. With ab|c, ^A and xy, it moves
            // from column 2 to column 4.
            editor.press(hold + std::string(example.keys) + go_back);
            EXPECT_EQ(editor.text(), example.after) << example.name << ", held by " << hold;
        }
    }
}

TEST(Editing, ViewModeRefusesEveryChange)
{
    for (const char* keys : {"x", "^C", "^M", "^D", "^Y"}) {
        SCOPED_TRACE(keys);
        // Nothing has been killed here, so ^Y would change nothing anyway, but it has to be
        // refused all the same.
        Editor editor("a|b\n");
        editor.run("add-mode view");
        editor.press(keys);
        EXPECT_EQ(editor.text(), "a|b\n");
        EXPECT_EQ(editor.message(), "[Key illegal in VIEW mode]");
        EXPECT_EQ(editor.host.bells, 1);
        EXPECT_TRUE(editor.row(23).starts_with("== "));
    }
}

TEST(Editing, ALineNeverPassesItsLongestLength)
{
    // The longest line has 32767 characters. Each command would make one of 32768: 32767 and 1
    // typed, 32766 and 2 blanks, or 32766 joined with the 2 of bc.
    const std::string almost(32766, 'a');
    for (const auto& [before, command] : std::initializer_list<std::pair<std::string, const char*>>{
             {"|" + almost + "a\n", "insert-string x"},
             {"|" + almost + "\n", "2 insert-space"},
             {almost + "|\nbc\n", "delete-next-character"},
         }) {
        SCOPED_TRACE(command);
        Editor editor(before);
        EXPECT_EQ(editor.run(command), FALSE);
        EXPECT_EQ(editor.message(), "Cannot allocate 32768 bytes");
        EXPECT_TRUE(editor.text() == before);
        EXPECT_TRUE(editor.row(23).starts_with("== "));
    }

    // Joining a single character gives exactly 32767, which is allowed. ^H then makes room for one
    // more, so the b fits as well.
    Editor editor(almost + "|\na\n");
    editor.press("^D^Hb");
    EXPECT_TRUE(editor.text() == almost.substr(1) + "b|a\n");
}

TEST(Editing, WithoutMemoryTheTextStaysAsItWas)
{
    const std::string_view text = "0123456789abcdef|\nx\n";
    for (const auto& [keys, message] : {std::pair{"y", "Cannot allocate 32 bytes"},
                                        {"^D", "Cannot allocate 32 bytes"},
                                        {"^M", "Cannot allocate 16 bytes"},
                                        {"^A^K^E", ""}}) {
        Editor editor(text);
        // Memory is refused only once the editor holds its text, so it is the keys that run short.
        // The line has 16 characters, and a 17th, typed or joined, asks for 32 bytes. ^K has to
        // leave a line that it cannot save, and ^E brings dot back to where the expected text has
        // it.
        platform::heap::allocation_gate = [](std::size_t) { return false; };
        editor.press(keys);
        EXPECT_EQ(editor.text(), text) << keys;
        EXPECT_EQ(editor.message(), message) << keys;
    }
}

TEST(Editing, TheDotLineIsReadAndReplacedAsAValue)
{
    Editor editor("a|b\n" + std::string(200, 'x') + "\n");
    // The whole dot line, not just the part behind dot, is killed and replaced, and dot lands on
    // the last of the new lines. Reading is cut at 127 characters, and at the end of the buffer
    // there is no line to replace.
    EXPECT_EQ(editor.run("set $line \"one~ntwo\""), TRUE);
    EXPECT_TRUE(editor.text().starts_with("one\n|two\nxxx"));
    EXPECT_EQ(editor.value("$kill"), "ab\n");
    editor.press("^N");
    EXPECT_EQ(editor.value("$line"), std::string(127, 'x'));
    editor.press("^N");
    EXPECT_EQ(editor.value("$line"), "");
    EXPECT_EQ(editor.run("set $line x"), FALSE);
}

} // namespace
} // namespace test
