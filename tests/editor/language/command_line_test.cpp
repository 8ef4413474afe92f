/*
 * Runs command lines from scripts and from the prompt and checks how a line splits into an
 * optional count, a command and its replies, and what it leaves in $status. Text given to run is
 * executed as a script, while press sends keys as a user would type them.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace vexel;

TEST(CommandLine, IsACountACommandAndItsReplies)
{
    // %name holds the quoted text $fillcol, so using it as a count looks the setting up when the
    // line runs and gives 2.
    const std::string setup = R"(set %count 3
                                 set %name "$fillcol"
                                 set $fillcol 2
                                 set %command insert-string
                                 set %empty ""
                                 )";
    for (const auto& [line, text] : {
             std::pair{"insert-string a ignored", "a|\n"},
             std::pair{"2 insert-string a", "aa|\n"},
             std::pair{"%count insert-string a", "aaa|\n"},
             std::pair{"%name insert-string a", "aa|\n"},
             std::pair{"%empty insert-string a", "|\n"},
             std::pair{"%command a", "a|\n"},
             std::pair{"\"insert-string\" a", "a|\n"},
             std::pair{"insert-string", "|\n"},
             std::pair{"2 execute-named-command insert-string a", "aa|\n"},
             std::pair{"2 execute-command-line \"insert-string a\" b", "a|\n"},
         }) {
        Editor editor("|\n");
        EXPECT_EQ(editor.run(setup + line), TRUE) << line;
        EXPECT_EQ(editor.text(), text) << line;
    }
}

TEST(CommandLine, IsTypedAtAPrompt)
{
    // The spelling [No such Function] comes from a line read as text, [No such function] from the
    // prompt for a name.
    check({
        {"a whole line", "|abc\n", "M-Xexecute-command-line^M2 forward-character^M", "ab|c\n"},
        {"a name takes the count", "|abc\n", "M-2M-Xforward-character^M", "ab|c\n"},
        {"a name's command still prompts", "|\n", "M-Xinsert-string^Ma bM-", "a b|\n"},
        {"an unknown name", "|\n", "M-Xnothing^M", "|\n", "[No such function]"},
        {"a negative count is a word", "a|\n", "M-Xexecute-command-line^M-1 forward-character^M",
         "a|\n", "[No such Function]"},
        {"a directive is no command", "|\n", "M-Xexecute-command-line^M!force newline^M", "|\n",
         "[No such Function]"},
    });
}

TEST(CommandLine, OnlyACommandThatRanFromTextSetsTheStatus)
{
    Editor editor("");
    editor.press("^B");
    EXPECT_EQ(editor.run("no-such-command"), FALSE);
    EXPECT_EQ(editor.value("$status"), "TRUE");
    editor.run("backward-character");
    EXPECT_EQ(editor.value("$status"), "FALSE");
    // This set succeeds, and its own TRUE replaces the FALSE it has just stored. Typed by keys, as
    // below, the same command leaves the value alone.
    editor.run("set $status FALSE");
    EXPECT_EQ(editor.value("$status"), "TRUE");
    editor.press("^XA$status^MFALSE^M");
    EXPECT_EQ(editor.value("$status"), "FALSE");
}

TEST(CommandLine, LinesFollowEachOtherAsKeysDo)
{
    // ^K takes a, the macro then takes the newline and b, and one ^Y brings all three pieces back.
    const std::string macro = "1 store-macro\nkill-to-end-of-line\nkill-to-end-of-line\n!endm";
    check(macro, {{"kills gather, with the one before the macro", "|a\nb\nc\n", "^K<S-F1>^N^Y",
                   "\na\nb|c\n"}});
}

TEST(CommandLine, ThatRunsItselfFails)
{
    Editor editor("");
    EXPECT_EQ(editor.run("set %x \"execute-command-line %x\"\nexecute-command-line %x"), FALSE);
    EXPECT_EQ(editor.message(), "%Nested too deeply");
}

} // namespace
} // namespace test
