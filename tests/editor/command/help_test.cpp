/*
 * Holds the help file against the editor's own tables, then tries the help command and the binding
 * lists. The HelpFile tests pull keys and names out of the real file with in_help and look each
 * up, so a changed binding or command fails here until the file agrees. The later tests give the
 * editor a help file of their own and check windows, buffers and mode lines.
 */
#include "editor/command/default_bindings.h"
#include "editor/language/editor_variables.h"
#include "editor/registry/command_registry.h"
#include "tests/support/editor.h"
#include "tests/support/process.h"

#include <fstream>
#include <regex>
#include <set>

namespace test {
namespace {

using namespace vexel;

// A file that cannot be read gives no lines, and a loop over none would pass. The tests therefore
// also ask for a least or an exact number of finds.
std::vector<std::string> help_lines()
{
    std::vector<std::string> lines;
    std::ifstream file(HELP_FILE);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The first group of every match in the help file.
std::set<std::string> in_help(const std::string& pattern)
{
    // The pattern must have a group, and it meets one line at a time, so ^ stands for the start of
    // a line.
    const std::regex expression(pattern);
    std::set<std::string> found;
    for (const std::string& line : help_lines())
        found.insert(std::sregex_token_iterator(line.begin(), line.end(), expression, 1), {});
    return found;
}

TEST(HelpFile, IsPlainTextWithin79Columns)
{
    // The whole line must match, so a tab, a carriage return or an 80th column fails.
    const std::regex fitting("[ -~]{0,79}");
    ASSERT_FALSE(help_lines().empty());
    for (const std::string& line : help_lines())
        EXPECT_TRUE(std::regex_match(line, fitting)) << line;
}

TEST(HelpFile, ShowsEachCommandBesideAKeyThatRunsIt)
{
    Editor editor("");
    const auto entries = in_help(R"(  ((?:\^|M-)\S+  +[a-z][-a-z]+))");
    EXPECT_GT(entries.size(), 90U);
    for (const std::string& entry : entries) {
        std::string key = entry.substr(0, entry.find(' '));
        // A closing tilde is doubled for the command text, so M-~ is asked for as M-~~.
        key += key.ends_with('~') ? "~" : "";
        EXPECT_EQ(editor.value("&bin " + key), entry.substr(entry.rfind(' ') + 1)) << entry;
    }
}

TEST(HelpFile, MentionsEveryKey)
{
    const std::set<std::string> shown = in_help(R"(  ((?:\^|M-)\S+) )");
    // The pattern cannot find some of these: M- followed by a space breaks off at the space, and a
    // bare \x7F starts with neither ^ nor M-.
    const std::set<std::string> told_in_words{"^M", "^X", "M- ", "\x7F", "M-\x7F"};
    for (const DefaultBinding& binding : DEFAULT_BINDINGS) {
        const std::string key(binding.key);
        EXPECT_TRUE(shown.contains(key) || key.starts_with("FN") || told_in_words.contains(key))
            << key;
    }
}

TEST(HelpFile, NamesOnlyCommandsThatExist)
{
    const Editor editor("");
    // Takes lower-case words with a hyphen, at the start of a line or after a space or an opening
    // bracket. A one-word command is not checked, and a hyphenated word of plain prose would be
    // taken for a command and fail.
    const auto names = in_help(R"((?:^|[ (])([a-z]+(?:-[a-z0-9]+)+))");
    EXPECT_GT(names.size(), 90U);
    for (const std::string& name : names)
        EXPECT_NE(name_to_handler(name), nullptr) << name;
}

TEST(HelpFile, NamesAllTheVariablesFunctionsAndDirectivesAndNoOthers)
{
    Editor editor("");
    // The lookahead passes over $name, which stands for any variable; &name is treated alike
    // below. The exact counts catch one that the file leaves out, and the lookups one that does
    // not exist.
    const auto variables = in_help(R"(\$(?!name)([a-z]+))");
    EXPECT_EQ(variables.size(), 35U);
    for (const std::string& name : variables)
        EXPECT_NE(find_editor_variable(name), nullptr) << name;

    const auto functions = in_help("(&(?!name)[a-z]+)");
    EXPECT_EQ(functions.size(), 32U);
    for (const std::string& name : functions) {
        // Only &bin needs a key to look up; three numbers are enough for any of the others.
        editor.run("set %value " + name + (name == "&bin" ? " ^A" : " 1 1 1"), "k");
        EXPECT_NE(editor.value("%value"), "ERROR") << name;
    }

    const std::set<std::string> directives{"if",   "else",  "endif",    "goto",  "return",
                                           "endm", "while", "endwhile", "break", "force"};
    EXPECT_EQ(in_help("!([a-z]+)"), directives);
}

TEST(HelpFile, TellsTheKeysThatReachTheHuntsFromATerminal)
{
    EXPECT_EQ(in_help(R"(ESC \[ (\^.))"), (std::set<std::string>{"^_", "^S"}));
    const Sandbox sandbox;
    sandbox.write("text", "a a a a\n");
    // Starting from the search for a, two hunts with ^_ end after the third a, where > goes in.
    // The hunt back with ^S stops before that same a for the <.
    sandbox.run("vexel -sa text", "\x1B[\x1F\x1B[\x1F>\x1B[\x13<\x1Bz");
    EXPECT_EQ(sandbox.read("text"), "a a <a> a\n");
}

TEST(HelpFile, IsFoundBesideTheProgram)
{
    const Sandbox sandbox;
    sandbox.write("script", "help\nwrite-file shown\nexit-vexel\n");
    EXPECT_EQ(sandbox.run("vexel @script").status, 0);
    EXPECT_TRUE(sandbox.read("shown").starts_with(help_lines().at(0)));
}

TEST(Help, IsReadOnceIntoAHiddenBufferAndShownInANewWindow)
{
    Editor editor("|text\n");
    editor.host.variables = {{"HOME", "/home"}, {"PATH", "/Tools"}};
    editor.host.files["/home/vexel.hlp"] = "not looked for at home\n";
    EXPECT_EQ(editor.run("help"), FALSE);
    EXPECT_EQ(editor.message(), "[Help file is not online]");
    // The line count of the window shows that the failed call did not split the screen.
    EXPECT_EQ(editor.value("$wline"), "23");

    editor.host.files["/Tools/vexel.hlp"] = "advice\n";
    for (int time = 0; time < 2; ++time) {
        editor.press("M-?");
        EXPECT_EQ(editor.row(0), "advice");
        EXPECT_TRUE(editor.row(11).starts_with("== Vexelquill 3.9 (VIEW) == vexel.hlp"));
        EXPECT_EQ(editor.row(12), "text");
        editor.press("^X0^XX");
        EXPECT_EQ(editor.text(), "|text\n");
        // With the file gone, the second round can only show the buffer that the first one filled.
        editor.host.files.clear();
    }
}

TEST(Help, ShowsTheUsersOwnCopyOfItsFileAsItIs)
{
    for (const char* keys : {"xM-?", "M-?x", "M-^Nmine^MM-?x"}) {
        SCOPED_TRACE(keys);
        Editor editor;
        editor.host.files["vexel.hlp"] = "advice\n";
        editor.start({"vexel.hlp"}, keys);
        EXPECT_EQ(editor.text(), "x|advice\n");
        // The * and the empty list of modes show that help neither read the file again nor put the
        // user's buffer in VIEW mode.
        EXPECT_TRUE(editor.row(11).starts_with("=* Vexelquill 3.9 () == "));
        editor.press("^X^C");
        EXPECT_EQ(editor.message(), "Modified buffers exist. Leave anyway [y/n]?");
    }
}

// A buffer of the user's may have the help file's name; the help is known by whose file it holds.
TEST(Help, TakesABufferOfItsOwnBesideOneOfItsName)
{
    Editor editor;
    editor.host.variables = {{"PATH", "/Tools"}};
    editor.host.files["/Tools/vexel.hlp"] = "advice\n";
    editor.host.files["editor/vexel.hlp"] = "mine\n";
    editor.start({"editor/vexel.hlp"});
    for (int time = 0; time < 2; ++time) {
        editor.press("M-?");
        EXPECT_EQ(editor.row(0), "advice");
        // The user's buffer already holds the name vexel.hlp, so the help gets a 0 after it. The
        // second round must find that buffer again, without the file and without making another.
        EXPECT_TRUE(editor.row(11).starts_with("== Vexelquill 3.9 (VIEW) == vexel.hlp0 =="));
        EXPECT_EQ(editor.row(12), "mine");
        EXPECT_TRUE(editor.row(23).starts_with("   Vexelquill 3.9 ()    vexel.hlp    File"));
        editor.press("^X0");
        editor.host.files.erase("/Tools/vexel.hlp");
    }
    editor.press("^X^C");
    EXPECT_EQ(editor.exit_status, 0);
}

TEST(Help, NeedsRoomForAWindow)
{
    Editor editor("|text\n");
    editor.host.files["vexel.hlp"] = "advice\n";
    // Too few lines to split a window, so all three must fail before they touch the text in sight.
    editor.run("set $pagelen 4");
    for (const char* command : {"help", "describe-bindings", "apropos x"}) {
        EXPECT_EQ(editor.run(command), FALSE) << command;
        EXPECT_EQ(editor.text(), "|text\n") << command;
    }
}

TEST(BindingList, ShowsTheMatchingCommandsWithTheirKeys)
{
    // Names fill a column of 25, and further keys stand below the first at the same place. A name
    // of just 25 characters, like delete-previous-character, meets its key without a gap. A word
    // that matches nothing shows an empty list, whereas an empty reply leaves the text in sight.
    check("bind-to-key grow-window M-Y",
          {
              {"several keys, in the order of binding", "", "M-Agrow^M",
               "|grow-window              ^X^\n"
               "                         ^XZ\n"
               "                         M-Y\n\n",
               ""},
              {"no key", "", "M-Adescribe^M",
               "|describe-bindings\n"
               "describe-key             ^X?\n\n"},
              {"a name that fills its column", "", "M-Aprevious-char^M",
               "|delete-previous-character^H\n"
               "                         \x7F\n\n"},
              {"a new list replaces the old", "", "M-Agrow^MM-Anop^M",
               "|nop                      M-FNC\n"
               "                         M-FNR\n\n"},
              {"case matters", "|text\n", "M-AWindow^M", "|"},
              {"an empty reply lists nothing", "|text\n", "M-A^M", "|text\n"},
          });
}

TEST(BindingList, HoldsEveryCommandAndKeyInAnUnchangedViewBuffer)
{
    for (const char* command : {"describe-bindings", "apropos"}) {
        Editor editor("|text\n");
        EXPECT_EQ(editor.run(command), TRUE);
        EXPECT_EQ(editor.row(0), "abort-command            ^G");
        EXPECT_TRUE(editor.row(11).starts_with("== Vexelquill 3.9 (VIEW) == Binding list ====="));
        EXPECT_EQ(editor.row(12), "text");

        int names = 0;
        int keys = 0;
        // Each reading of the buffer gives its next line, and the blank line at the end stops the
        // loop. The check for ERROR keeps it from running on for ever if no blank line comes.
        for (std::string line; !(line = editor.value("#\"Binding list\"")).empty();) {
            ASSERT_NE(line, "ERROR");
            names += line[0] != ' ';
            // A line longer than the 25 columns of the name has a key on it, and one that starts
            // with a space belongs to the command above.
            keys += line.size() > 25;
        }
        EXPECT_EQ(names, 163);
        EXPECT_EQ(keys, 141 + 1) << "one key runs a command that has two names";
    }
}

} // namespace
} // namespace test
