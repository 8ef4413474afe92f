/*
 * Types keys into an editor and compares what a prompt shows, what it hands back and where the
 * cursor ends up. The looped tests start a new Editor for each case, so no setting or half-typed
 * reply carries over; the others hand check a name, the text before, the keys, the text after and
 * sometimes a message. In those texts '|' marks the cursor. An extended key such as <Up> arrives
 * as a zero byte followed by a letter.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

// The echo can be wider than the reply: a quoted Return is one character but shows as the four
// columns of <NL>, and one erase takes all four back. A quoted extended key leaves its letter, H
// for <Up>; unquoted it leaves nothing. In the last case 79 of the 85 characters are kept, ^H
// makes that 78 and y fills the last place.
TEST(Prompt, EditsAndEchoesTheReply)
{
    const struct {
        std::string keys;
        std::string echo;
        std::string reply;
    } cases[] = {
        {"a^A\xE4", "a^A\xE4", "a\x01\xE4"},
        {"a^A^Hb\xE4^?", "ab", "ab"},
        {"^H^Ha", "a", "a"},
        {"a^Q^Mb", "a<NL>b", "a\nb"},
        {"a^Q^M^Hb", "ab", "ab"},
        {"a^Q^?b", "a^?b", "a\177b"},
        {"a^Q^?^Hb", "ab", "ab"},
        {"a^Q^J^B^Uc", "c", "c"},
        {"^Q^G^Q^H^Q^U^Q^Q", "^G^H^U^Q", "\x07\x08\x15\x11"},
        {"a<Left><Up>^Q<Up>", "aH", "aH"},
        {std::string(85, 'x') + "^Hy", std::string(78, 'x') + 'y', std::string(78, 'x') + 'y'},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.keys);
        Editor editor("");
        editor.press("^Xn" + example.keys);
        EXPECT_EQ(editor.message(), "Name: " + example.echo);
        // The prompt takes six columns, so the column follows the width of the echo and not the
        // length of the reply.
        EXPECT_EQ(editor.cursor(), std::pair(24, 6 + static_cast<int>(example.echo.size())));

        editor.press("^Xn" + example.keys + "^M");
        EXPECT_EQ(editor.value("$cfname"), example.reply);
        EXPECT_EQ(editor.message(), "");
        EXPECT_EQ(editor.cursor(), std::pair(0, 0));
        EXPECT_EQ(editor.host.bells, 0);
    }
}

// Each prompt keeps as many characters as it allows and drops the rest: after one key too many
// and all but one erased, a single character is left.
TEST(Prompt, KeepsAsManyCharactersAsEachReplyAllows)
{
    const struct {
        std::string_view keys;
        std::string_view prompt;
        std::size_t length;
    } cases[] = {
        {"M-x", ": ", 127},
        {"M-xexecute-command-line^M", ": ", 127},
        {"M-xexecute-command-line^Minsert-string @ask^M", "ask", 127},
        {"^XA", "Variable to set: ", 9},
        {"^XA%v^M", "Value: ", 127},
        {"^S", "Search []<META>: ", 127},
        {"M-xinsert-string^M", "String to insert<META>: ", 127},
        {"M-A", "Apropos string: ", 126},
        {"^XM", "Mode to add: ", 126},
        {"M-xwrite-message^M", "Message to write: ", 126},
        {"M-xexecute-file^M", "File to execute: ", 126},
        {"^X^F", "Find file: ", 79},
        {"^X^W", "Write file: ", 79},
        {"^X^Fmain^M", "Buffer name: ", 15},
        {"^XB", "Use buffer: ", 15},
        {"^XK", "Kill buffer: ", 15},
        {"M-^N", "Change buffer name to: ", 15},
        {"M-^E", "Execute procedure: ", 15},
        {"M-xexecute-buffer^M", "Execute buffer: ", 15},
        {"M-xstore-procedure^M", "Procedure name: ", 13},
        {"M-G", "Line to GOTO: ", 16},
        {"^X!", "!", 255},
        {"^X@", "@", 255},
        {"^X#", "#", 255},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.keys);
        Editor editor("");
        std::string keys(example.keys);
        keys += std::string(example.length + 1, 'x');
        // For a limit of 127, 128 characters go in and 126 are erased. A limit one higher would
        // leave two on show, one lower none.
        for (std::size_t erased = 1; erased < example.length; ++erased)
            keys += "^H";
        editor.press(keys);
        EXPECT_EQ(editor.message(), std::string(example.prompt) + 'x');
    }
}

TEST(Prompt, EndsAtItsTerminatorOrAnAbort)
{
    check({
        {"^J is Return", "|a\nb\n", "M-g2^J", "a\n|b\n"},
        {"under ESC, Return is a newline", "|", "M-xinsert-string^Ma^Mb^[", "a\nb|\n"},
        {"an abort drops the reply", "|a\n", "^Xbx^G", "|a\n", "[Aborted]"},
        {"the message after it starts where the prompt did", "|a\n", "^X!^G", "|a\n", "[Aborted]"},
        {"the abort key can be changed", "|a\n", "M-kabort-command^M^T^Xb^Gx^T", "|a\n",
         "[Aborted]"},
    });
}

TEST(Prompt, TakesAnExtendedKeyWholeAndPassesOverIt)
{
    using namespace std::string_view_literals;
    // The sv literals keep the zero byte, at which a plain C string would end. The letter after it
    // must not count as a key of its own, or Shift-F6 would answer the question with Y.
    check({
        {"in a command's name", "|ab\n", "M-xend-<Left>of-line^M", "ab|\n"},
        {"Shift-F6 is no Y", "|a\n", "x^X^C\0Y"sv, "x|a\n",
         "Modified buffers exist. Leave anyway [y/n]?"},
        {"Alt-F is no !", "|a a\n", "M-^RaM-bM-\0!"sv, "|a a\n", "Replace 'a' with 'b'?"},
    });
    // FNK is <Left> and FNH is <Up>. Plain K and H stay letters of the reply, so a binding has to
    // match the whole key and not just its second half.
    check("bind-to-key abort-command FNK\nbind-to-key meta-prefix FNH",
          {
              {"unless it ends the reply", "|H K a\n", "^SH K<Up>", "H K| a\n"},
              {"or aborts it", "|a\n", "^XBK<Left>x", "x|a\n"},
              {"or a name", "|a\n", "<Up>xK<Left>x", "x|a\n"},
              {"or a question", "|a\n", "x^X^CK<Left>x", "xx|a\n"},
              {"or a query", "|a\n", "<Up>^Ra<Up>b<Up><Left>", "|a\n", "Aborted!"},
          });
}

TEST(Prompt, PromptAndEchoAreSwitchedOffApart)
{
    for (const auto& [setting, shown] :
         {std::pair{"set $disinp FALSE", "Use buffer:"}, {"set $discmd FALSE", "ac"}}) {
        Editor editor("");
        editor.run(setting);
        editor.press("^Xbab^Hc");
        EXPECT_EQ(editor.message(), shown);
        editor.press("^Xbab^Hc^M");
        EXPECT_EQ(editor.value("$cbufname"), "ac");
    }
}

// Nothing of an unseen reply is on the screen, so erasing it must not eat into the prompt.
TEST(Prompt, ErasingAnUnseenReplyLeavesThePrompt)
{
    for (const char* keys : {"abc^H^H^H^H", "a^A^?^?", "ab^U"}) {
        Editor editor("");
        editor.press(std::string("M-E") + keys);
        EXPECT_EQ(editor.message(), "Encryption String:") << keys;
        // The prompt and its blank fill columns 0 to 18, so column 19 is where the reply would
        // begin.
        EXPECT_EQ(editor.cursor(), std::pair(24, 19)) << keys;
    }
}

// A blank completes a name as far as the matches agree: del stops at delete-, while fin is settled
// and runs at once. No match rings the bell and leaves the text as typed. Return does not
// complete, so yan is unknown. Control characters are not taken in here: a, ^A, b, c and two
// erases leave a.
TEST(Prompt, CompletesCommandNames)
{
    const struct {
        const char* keys;
        const char* shown;
        int bells = 0;
    } cases[] = {
        {"fi ", ": fi"},
        {"del ", ": delete-"},
        {"set ", ": set"},
        {"set^M", "Variable to set:"},
        {"fin ", "Find file:"},
        {"execute-macro-1 ", "Macro not defined"},
        {"y ", ": yank"},
        {"zz ", ": zz", 1},
        {"zz^Ua^Abc^H^?", ": a"},
        {"yan^M", "[No such function]"},
        {"yank^G", "[No such function]", 1},
    };
    for (const auto& example : cases) {
        Editor editor("");
        editor.press(std::string("M-x") + example.keys);
        EXPECT_EQ(editor.message(), example.shown) << example.keys;
        EXPECT_EQ(editor.host.bells, example.bells) << example.keys;
    }
}

} // namespace
} // namespace test
