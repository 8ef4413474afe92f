/*
 * Drives a fresh editor with scripts and typed keys and checks how `set` resolves a name, stores a
 * value and reports failure, then reads the result back as an expression. User variables (`%`) are
 * plain storage, while assigning to a setting (`$`) may move dot, edit the text, resize a window
 * or do nothing. Tests of such effects go through `check_edits`, which compares the whole text
 * with dot marked in it. The last tests refuse memory to `set` and step through its debugging
 * trace.
 */
#include "platform/heap.h"
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace vexel;

TEST(Variables, SetTakesItsNameAndValueInSeveralWays)
{
    // A row holds the script, the expression read afterwards and its expected value. `&cat %a 2`
    // is evaluated before %a is replaced, so 1 becomes 12, and a numeric argument beats the
    // written value, so `7 set %a 8` stores 7. Names are cut at different lengths: written
    // directly, `%abcdefghijk` can be read with nine letters after the `%`, but through `&ind` it
    // keeps ten. In the last row the two forms therefore make two variables, and the direct `set`
    // leaves the 1 in place.
    for (const auto& [script, expression, value] : {
             std::tuple{"set %a 1\nset %a &cat %a 2", "%a", "12"},
             std::tuple{"set %a 1", "%A", "ERROR"},
             std::tuple{"set %a 1\nset %a", "%a", ""},
             std::tuple{"7 set %a 8", "%a", "7"},
             std::tuple{"set %v \"%w\"\nset &ind %v 3", "%w", "3"},
             std::tuple{"set &indirect \"&ind\" \"$fillcol\" 3", "$fillcol", "3"},
             std::tuple{"set %abcdefghijk 1", "%abcdefghi", "1"},
             std::tuple{"set &ind \"%abcdefghijk\" 1", "%abcdefghij", "1"},
             std::tuple{"set %iterations 1", "%iterations", "1"},
             std::tuple{"set &ind \"%abcdefghijk\" 1", "%abcdefghijk", "1"},
             std::tuple{"set &ind \"%iterations\" 1\nset %iterations 2", "%iterations", "1"},
         }) {
        Editor editor("");
        EXPECT_EQ(editor.run(script), TRUE) << script;
        EXPECT_EQ(editor.value(expression), value) << script;
    }
}

TEST(Variables, TypedRepliesAreNotEvaluated)
{
    Editor editor("");
    editor.press("^XA");
    EXPECT_EQ(editor.message(), "Variable to set:");
    editor.press("^XA%a^M$fillcol");
    EXPECT_EQ(editor.message(), "Value: $fillcol");
    // Four replies in a row: %a takes the text `$fillcol`, an empty value and then a ^G leave it
    // alone, and the argument -5 goes to %b without a value being asked for. Joined, that gives
    // `$fillcol-5`; had the reply been evaluated, it would begin with 72.
    editor.press("^XA%a^M$fillcol^M^XA%a^M^M^XA%a^Mx^GM--5^XA%b^M");
    EXPECT_EQ(editor.value("&cat %a %b"), "$fillcol-5");
}

TEST(Variables, SetRefusesWhatNamesNoVariable)
{
    Editor editor("");
    // Fills the variable table: %n itself and %v1 to %v254 make 255 variables. One more new name,
    // `%the256th`, must then be refused like a name that is wrong in itself.
    editor.run(R"(set %n 1
                  !while &les %n 255
                      set &ind &cat "%v" %n x
                      set %n &add %n 1
                  !endwhile)");
    EXPECT_EQ(editor.value("%v254"), "x");
    // The message shows the name as `set` has cut it, so `&abcdef` is reported as `&abc`.
    // `$FILLCOL` fails because names are matched by case.
    for (const auto& [reference, shown] : {std::pair{"$FILLCOL", "$FILLCOL"},
                                           {"word", "word"},
                                           {"&abcdef", "&abc"},
                                           {"%the256th", "%the256th"}}) {
        EXPECT_EQ(editor.run(std::string("set ") + reference + " 1"), FALSE);
        EXPECT_EQ(editor.message(), std::string("%No such variable as '") + shown + "'");
    }
}

TEST(Variables, SettingsStartAtTheirDefaultsAndReadBack)
{
    struct Setting {
        std::string name;
        std::string_view initial;
        std::string set;
        std::string read;
    };
    // Where the last two columns differ, the setting has converted or cut the value: $asave keeps
    // 65537 modulo 65536, which is 1, $palette keeps 48 characters and $cbufname 15. Settings that
    // cannot be changed, such as $version and $kill, still let `set` succeed and simply keep their
    // value.
    const Setting settings[] = {
        {"$fillcol", "72", "60", "60"},
        {"$pagelen", "25", "10", "10"},
        {"$curwidth", "80", "64", "64"},
        {"$sres", "CGA", "CGA", "CGA"},
        {"$flicker", "FALSE", "T", "TRUE"},
        {"$debug", "FALSE", "0", "FALSE"},
        {"$discmd", "TRUE", "0", "FALSE"},
        {"$disinp", "TRUE", "F", "FALSE"},
        {"$palette", "", std::string(50, '7'), std::string(48, '7')},
        {"$asave", "256", "65537", "1"},
        {"$acount", "256", "5", "5"},
        {"$lastkey", "0", "65", "65"},
        {"$seed", "0", "-3", "-3"},
        {"$target", "0", "9", "9"},
        {"$tpause", "200", "5", "5"},
        {"$search", "", "a.c", "a.c"},
        {"$replace", "", "x", "x"},
        {"$cbufname", "main", "a-name-that-is-too-long", "a-name-that-is-"},
        {"$cfname", "", "File", "File"},
        {"$cmode", "0", "-1", "-1"},
        {"$gmode", "0", "9", "9"},
        {"$version", "3.9", "4", "3.9"},
        {"$progname", "Vexelquill", "x", "Vexelquill"},
        {"$match", "", "x", ""},
        {"$kill", "", "x", ""},
        {"$lwidth", "0", "5", "0"},
        {"$pending", "FALSE", "TRUE", "FALSE"},
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        // A new editor for each row, so that a setting such as `$discmd` FALSE cannot affect the
        // rows after it.
        Editor editor("");
        EXPECT_EQ(editor.value(setting.name), setting.initial);
        EXPECT_EQ(editor.run("set " + setting.name + ' ' + setting.set), TRUE);
        EXPECT_EQ(editor.value(setting.name), setting.read);
    }
}

TEST(Variables, ShowTheTextAndTheWindow)
{
    Editor editor("|" + std::string(300, 'k') + "\na\tb\x84!\n");
    // Kills the text of the long first line, then searches for `B`, with the escape that ends the
    // search left as the last key, 27. Dot ends up behind the `b`: the tab reaches column 8 and
    // `b` fills it, hence $curcol 9. $match holds the `b` found in the text and $search the `B`
    // typed, and $kill gives back 127 of the 300 characters killed.
    editor.press("^K^SBM-");
    for (const auto& [name, value] : {std::pair{"$curline", "2"},
                                      {"$curcol", "9"},
                                      {"$curchar", "132"},
                                      {"$line", "a\tb\x84!"},
                                      {"$lwidth", "5"},
                                      {"$cwline", "2"},
                                      {"$wline", "23"},
                                      {"$match", "b"},
                                      {"$search", "B"},
                                      {"$lastkey", "27"},
                                      {"&len $kill", "127"}})
        EXPECT_EQ(editor.value(name), value) << name;

    editor.run("set $cbufname new\nset $cfname file\nset $cmode 9");
    EXPECT_TRUE(editor.row(23).starts_with("=* Vexelquill 3.9 (WRAP EXACT) == new == File: file"));
    // With five text lines the upper window fills rows 0 to 4, so its mode line must be in row 5.
    editor.run("split-current-window\nset $wline 5");
    EXPECT_TRUE(editor.row(5).starts_with("=* Vexelquill"));

    // $ram counts kilobytes, so 10240 more characters should add 10; the margin of 1 allows for
    // rounding.
    const int kilobytes = std::stoi(editor.value("$ram"));
    editor.run("10240 insert-string x");
    EXPECT_NEAR(std::stoi(editor.value("$ram")), kilobytes + 10, 1);
}

// `|` marks dot in both texts. `status` is what the whole script must return, so a refused edit
// states FALSE and still has its text and dot checked.
struct Edit {
    std::string_view before;
    std::string_view script;
    std::string_view after;
    Status status = TRUE;
};

void check_edits(std::initializer_list<Edit> edits)
{
    for (const Edit& edit : edits) {
        SCOPED_TRACE(std::string(edit.before) + " <- " + std::string(edit.script));
        Editor editor(edit.before);
        EXPECT_EQ(editor.run(edit.script), edit.status);
        EXPECT_EQ(editor.text(), edit.after);
    }
}

TEST(Variables, MoveDot)
{
    // A column past the end of the line fails but still moves dot to the end. In the $target row,
    // `set %u 1` comes between the two line moves, and putting the saved goal back makes the
    // second `next-line` return to column 3 after crossing the empty line. The last row needs
    // magic mode: `a.c` then matches the nearer `abc`, where a literal search would go on to
    // `a.c`.
    check_edits({
        {"|a\nb\nc\n", "set $curline 3", "a\nb\n|c\n"},
        {"a|\n", "set $curline 0", "a|\n", FALSE},
        {"a\nb\nc|\n", "set $cwline 1", "a|\nb\nc\n"},
        {"|a\tb\n", "set $curcol 8", "a\t|b\n"},
        {"|ab\n", "set $curcol 8", "ab|\n", FALSE},
        {"abc|\n\nabcd\n", "next-line\nset %t $target\nset %u 1\nset $target %t\nnext-line",
         "abc\n\nabc|d\n"},
        {"a.c abc|\n", "add-mode magic\nset $search a.c\nhunt-backward", "a.c |abc\n"},
    });
}

TEST(Variables, ReplaceTheCharacterAtDot)
{
    // At the end of a line the character goes in before the line break instead of replacing it, so
    // the lines are not joined. Assigning $curchar to itself must change nothing, even at the end
    // of a line or of the text.
    check_edits({
        {"a|bc\n", "set $curchar 65", "a|Ac\n"},
        {"a|bc\n", "set $curchar 10", "a|\nc\n"},
        {"a|\nb\n", "set $curchar 65", "a|Ab\n"},
        {"a|\n", "set $curchar 65", "a|A\n"},
        {"a\n|", "set $curchar 65", "a\n|A\n"},
        {"a|\n", "set $curchar $curchar", "a|\n"},
        {"a\n|", "set $curchar $curchar", "a\n|"},
        {"|a\n", "add-mode view\nset $curchar 65", "|a\n", FALSE},
    });
}

TEST(Variables, ReplaceDotsLine)
{
    // The old line goes to the kill buffer with its line break, which is why `yank` puts `a` back
    // as a line of its own. In the last row the refused `set` moves dot to the start of the line
    // but must leave the earlier kill alone, so `yank` brings back `b`; `!force` keeps the script
    // running past the failure.
    check_edits({
        {"a|b\nc\n", "set $line new", "|new\nc\n"},
        {"a|b\nc\n", "set $line x~ny", "x\n|y\nc\n"},
        {"|a\n\n", "set $line new", "|new\n\n"},
        {"|a\nb\n", "set $line new\nyank", "a\n|new\nb\n"},
        {"a\n|b\n", "set $line new", "a\n|new\n"},
        {"a\n|b\n", "set $line", "a\n|\n"},
        {"a\n|\n", "set $line x~n", "a\nx\n|\n"},
        {"a\n|", "set $line new", "a\n|", FALSE},
        {"|a\n", "add-mode view\nset $line new", "|a\n", FALSE},
        {"a|b\n",
         "kill-to-end-of-line\nadd-mode view\n!force set $line new\ndelete-mode view\nyank",
         "b|a\n"},
    });
}

TEST(Variables, SetFailsWhenTheValueCannotBeStored)
{
    for (const char* name : {"%a", "$line", "$curchar"}) {
        Editor editor("|" + std::string(16, 'a') + '\n' + std::string(16, 'b') + '\n');
        // At the end of the line, setting $curchar has to insert a character and cannot just
        // overwrite one.
        editor.press("^E");
        // Set after the editor and its text exist, so that the refusals hit what happens from the
        // command onwards.
        platform::heap::allocation_gate = [](std::size_t) { return false; };
        editor.press(std::string("M-Xexecute-command-line^Mset ") + name + " 65^M");
        EXPECT_EQ(editor.value("$status"), "FALSE") << name;
    }
}

TEST(Variables, SetIsTracedWhileDebugging)
{
    Editor editor("");
    // Once $debug is on, an assignment shows its status, name and value and waits for a key. The
    // space answers the first trace, and the `%` in `5%` must be shown as it is. Below, ^G as the
    // last key makes the `set` fail.
    editor.press("^XA$debug^M1^M ^XA%x^M5%^M");
    EXPECT_EQ(editor.message(), "(((TRUE:%x:5%)))");
    EXPECT_EQ(editor.run("set %x 1", " ^G"), FALSE);
    EXPECT_EQ(editor.message(), "[Macro aborted]");
}

} // namespace
} // namespace test
