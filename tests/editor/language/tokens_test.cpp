/*
 * Evaluates single tokens and whole expressions and checks how text is split, escaped, asked for
 * and read from buffers. The first character decides how a value is found: '%' and '$' name
 * variables, '@' asks the user, '#' reads a line and '&' calls a function, while a leading quote
 * makes these plain text. The last tests set the limits on the length of a value and the depth of
 * nesting.
 */
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace vexel;

TEST(Tokens, AreSplitAndGivenTheirValues)
{
    Editor editor("");
    // A quote inside a word also lets blanks in and stays part of it, and the closing quote ends
    // the token, so e is left over. '~' makes the next character plain, apart from n, r, t, b and
    // f.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \tword next", "word"},
        {"12ab", "12ab"},
        {"", ""},
        {R"("a b" c)", "a b"},
        {R"("never closed)", "never closed"},
        {R"(&cat "a b"c d)", "a bc"},
        {R"(ab"c d"e)", R"(ab"c d)"},
        {R"(&cat "" x)", "x"},
        {R"("%x")", "%x"},
        {"~n~r~t~b~f~~~q", "\n\r\t\b\f~q"},
        {"a~ b c", "a b"},
        {R"("a~"b")", R"(a"b)"},
        {R"(a~"b c)", R"(a"b)"},
        {"a~", "a"},
        {"*label", "1"},
        {"!if", "ERROR"},
        {"%unset", "ERROR"},
        {"$unknown", "ERROR"},
        {"#nowhere", "ERROR"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(editor.value(text), value) << text;
}

TEST(Tokens, AnAtSignAsksTheUserEvenWhileMessagesAreOff)
{
    Editor editor("");
    editor.run("set $discmd FALSE\nset %prompt \"Cut 50%% of: \"\nset %a @%prompt", "ab");
    EXPECT_EQ(editor.message(), "Cut 50% of: ab");
    // The typed %prompt stays text and is not looked up. An abort gives ERROR as the value, but
    // the script goes on.
    EXPECT_EQ(editor.run("set %a @a\nset %b @b\nset %c @c", "%prompt^M^Mx^G"), TRUE);
    EXPECT_EQ(editor.value("%a"), "%prompt");
    EXPECT_EQ(editor.value("%b"), "");
    EXPECT_EQ(editor.value("%c"), "ERROR");
    EXPECT_EQ(editor.value("$discmd"), "FALSE");
}

TEST(Tokens, AHashSignTakesLinesFromABufferUntilItsEnd)
{
    Editor editor("o|ne\ntwo\nthree\n");
    EXPECT_EQ(editor.value("#main"), "ne");
    EXPECT_EQ(editor.text(), "one\n|two\nthree\n");
    editor.run("set %name main\nselect-buffer other");
    EXPECT_EQ(editor.value("&cat #%name &cat #main #main"), "twothreeERROR");
    editor.run("select-buffer main");
    EXPECT_EQ(editor.text(), "one\ntwo\nthree\n|");
}

TEST(Tokens, AHashSignLeavesAnEditOfTheLineItLeftInSight)
{
    Editor editor("o|ne\ntwo\n");
    editor.run("insert-string x\nset %rest #main");
    EXPECT_EQ(editor.row(0), "oxne");
    EXPECT_EQ(editor.cursor(), std::pair(1, 0));
}

TEST(Tokens, AValueHolds127CharactersButAShellCommandMore)
{
    const std::string half(100, 'x');
    Editor editor("|" + half + half + "\n");
    std::string command;
    editor.host.program = [&](const std::vector<std::string>& arguments) {
        command = arguments.back();
        return true;
    };
    const std::pair<std::string, std::size_t> cases[] = {
        {"$line", 127}, {"#main", 127}, {"&cat " + half + ' ' + half, 200}, {half + half, 200}};
    for (const auto& [expression, length] : cases) {
        // #main moves dot to the next line, so each use of the expression needs its own
        // beginning-of-file.
        editor.run("beginning-of-file\nset %n &len " + expression +
                   "\nbeginning-of-file\nshell-command " + expression);
        EXPECT_EQ(editor.value("%n"), "127") << expression;
        EXPECT_EQ(command, std::string(length, 'x')) << expression;
    }
}

TEST(Tokens, FunctionsNestDeeplyButNotWithoutEnd)
{
    const auto nested = [](int depth) {
        std::string text;
        while (depth-- > 0)
            text += "&add 1 ";
        return text + "0";
    };
    Editor editor("");
    EXPECT_EQ(editor.value(nested(4000)), "ERROR");
    EXPECT_EQ(editor.message(), "%Nested too deeply");
    EXPECT_EQ(editor.value(std::string(30000, '#')), "ERROR");
    EXPECT_EQ(editor.value(nested(64)), "64");
    EXPECT_EQ(editor.value(nested(255)), "255");
    EXPECT_EQ(editor.value(nested(256)), "ERROR");

    editor.run("set %self \"&ind\"");
    // %self yields the text &ind, which is evaluated in turn and takes its argument from the same
    // line, down to 7.
    EXPECT_EQ(editor.value("&ind %self %self %self 7"), "7");
}

} // namespace
} // namespace test
