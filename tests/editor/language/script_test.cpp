/*
 * Runs small scripts and checks which of their lines take effect, what the run returns and the
 * message it leaves. check_flows expands a one-line shorthand and compares the inserted text and
 * the failure, if any. Several loops count with $lwidth, the width of the line being filled, so
 * each inserted letter moves the condition on. The later tests run buffers and files as scripts
 * and look at dot, at tracing and at scripts that change their own buffer.
 */
#include "tests/support/editor.h"

#include <algorithm>

namespace test {
namespace {

using namespace vexel;

// A script on one line: '/' ends a line, and "+x" is a line that inserts x.
struct Flow {
    std::string_view script;
    std::string_view inserted;
    std::string_view failure = {};
};

void check_flows(std::initializer_list<Flow> flows)
{
    for (const Flow& flow : flows) {
        SCOPED_TRACE(std::string(flow.script));
        std::string script;
        for (const char c : flow.script)
            script += c == '/' ? "\n" : c == '+' ? "insert-string " : std::string{c};
        Editor editor("|\n");
        EXPECT_EQ(editor.run(script), status_of(flow.failure.empty()));
        EXPECT_EQ(editor.text(), std::string(flow.inserted) + "|\n");
        EXPECT_EQ(editor.message(), flow.failure);
    }
}

TEST(Script, ChoosesBetweenBlocks)
{
    // Skipped lines are not evaluated, or @never would ask for a reply, but a nested !if is still
    // paired with its own !endif. Extra letters after a directive do not matter, as !iffy shows.
    check_flows({
        {" \t+a// ;+b/*label/+c", "ac"},
        {"!if 1/+a/!else/+b/!endif/+c", "ac"},
        {"!if 0/+a/!else/+b/!endif/+c", "bc"},
        {"!if/+a/!endif/+c", "c"},
        {"!if 0/!if 1/+a/!else/+b/!endif/+c/!else/+d/!endif", "d"},
        {"!if 1/!if 0/+a/!else/+b/!endif/!else/+c/!endif", "b"},
        {"!iffy 0/+a/!elsewhere/+b/!endif", "b"},
        {"!if 0/!goto x/!return/!force +a/!if @never/!endif/!endif/+b", "b"},
    });
}

TEST(Script, Loops)
{
    // A skipped !while goes straight past its !endwhile, so the !endif between them does not end
    // the !if 0. In the last case the !endwhile ends the skip that !if 0 began; a goes in and the
    // loop does not repeat.
    check_flows({
        {"!while &les $lwidth 3/+a/!endwhile/+b", "aaab"},
        {"!while 0/+a/!endwhile/+b", "b"},
        {"!while &les $lwidth 4/+a/!while 1/+b/!break/+c/!endwhile/!endwhile", "abab"},
        {"!while 1/!if &equ $lwidth 2/!break/!endif/!while 0/!endwhile/+a/!endwhile/+b", "aab"},
        {"!if 0/!while @never/!endif/!endwhile/+a/!endif/+b", "b"},
        {"!while 1/!if 0/!endwhile/+a", "a"},
    });
}

TEST(Script, JumpsReturnsAndForces)
{
    // !goto takes its word as written, without looking up %x, and goes to the first label that
    // begins with it, here *loop. An indented *lo is no label.
    check_flows({
        {"*top/+a/!if &les $lwidth 3/!goto top/!endif/+b", "aaab"},
        {"!goto lo/ *lo/+a/*loop/+b/*lo/+c", "bc"},
        {"set %x y/!goto %x/*y/+a/*%x/+b", "b"},
        {"+a/!while 1/!return/!endwhile/+b", "a"},
        {"+a/!return @never/+b", "a"},
        {"!force backward-character/+$status", "FALSE"},
    });
}

TEST(Script, StopsAtAnErrorAndStartsOnlyWithBalancedLoops)
{
    // Loops are matched before the first line runs, so the last three cases insert nothing, even
    // where the !while would only be stored. The other errors come when their line is reached,
    // after a is in.
    check_flows({
        {"+a/bogus/+b", "a", "[No such Function]"},
        {"+a/!goto x/ *x", "a", "%No such label"},
        {"+a/!IF 1", "a", "%Unknown Directive"},
        {"+a/!if 0/!bogus/!endif", "a", "%Unknown Directive"},
        {"+a/!wh/!endw", "a", "%Unknown Directive"},
        {"+a/!break", "", "%!BREAK outside of any !WHILE loop"},
        {"+a/!endwhile", "", "%!ENDWHILE with no preceding !WHILE in 'script'"},
        {"+a/1 store-macro/!while 1/!endm", "", "%!WHILE with no matching !ENDWHILE in 'script'"},
    });
}

TEST(Script, ARunThatEndsWhileSkippingLeavesItsCallerRunning)
{
    Editor editor("|\n");
    editor.host.files = {{"fails", "!if 0\n!bogus\n"}, {"ends", "!if 0\n"}};
    editor.run("!force execute-file fails\ninsert-string a\nexecute-file ends\ninsert-string b");
    EXPECT_EQ(editor.text(), "ab|\n");
}

TEST(Script, AFailingCommandGivesItsResultAndPutsDotOnItsLine)
{
    Editor editor("|; comment\nset %a 1\n  abort-command\nset %a 2\n");
    EXPECT_EQ(editor.run("split-current-window\nexecute-buffer main"), ABORTED);
    EXPECT_EQ(editor.value("&cat %a $curline"), "13");
    editor.press("^XO");
    EXPECT_EQ(editor.text(), "; comment\nset %a 1\n|  abort-command\nset %a 2\n");
}

TEST(Script, IsTracedLineByLineWhileDebugging)
{
    Editor editor("|!if 0\n; comment\n\n  set %a 1\n!endif\n*end\n");
    editor.press("^XA$debug^M1^M ");
    std::vector<std::string> traced;
    editor.host.on_show = [&] {
        const std::string message = editor.message();
        if (message.ends_with(">>>") && std::ranges::count(traced, message) == 0)
            traced.push_back(message);
    };
    // Two blanks let the first two traced lines go on and ^G stops at the third. The number in a
    // trace is 1 while !if 0 is skipping; skipped lines are traced, comments and empty lines are
    // not.
    editor.press("M-Xexecute-buffer^Mmain^M  ^G");
    EXPECT_EQ(traced, (std::vector<std::string>{"<<<main:0:!if 0>>>", "<<<main:1:set %a 1>>>",
                                                "<<<main:1:!endif>>>"}));
    EXPECT_EQ(editor.message(), "[Macro aborted]");
}

TEST(Script, ALongTraceLeavesTheScreenInPlace)
{
    Editor editor("|*" + std::string(300, 'x') + '\n');
    editor.press("^XA$debug^M1^M M-Xexecute-buffer^Mmain^M");
    EXPECT_TRUE(editor.row(0).starts_with("*xxx"));
    EXPECT_TRUE(editor.row(23).starts_with("== Vexelquill"));
    EXPECT_TRUE(editor.message().starts_with("<<<main:0:*xxx")) << editor.message();
}

TEST(Script, MayDoAnythingToTheBufferItRunsFrom)
{
    for (const std::string step : {
             "set-mark\nend-of-file\nkill-region",
             "read-file other",
             "select-buffer other\ndelete-buffer main",
             "set $cbufname [p]\nstore-procedure p\n!endm",
         }) {
        SCOPED_TRACE(step);
        // The closing bogus makes the run fail, so the failure has to be handled after the buffer
        // was emptied, replaced, deleted or stored into.
        Editor editor("|" + step + "\n!goto on\n*on\nset %done yes\nbogus\n");
        editor.host.files["other"] = "text\n";
        EXPECT_EQ(editor.run("execute-buffer main"), FALSE);
        EXPECT_EQ(editor.value("%done"), "yes");
    }
}

} // namespace
} // namespace test
