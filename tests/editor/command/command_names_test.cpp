/*
 * Starts one command in five ways, each in a fresh editor, and expects the same refusal from all:
 * one message, one bell and an untouched text.
 */
#include "tests/support/editor.h"

#include <string>
#include <vector>

namespace test {
namespace {

// The setup is command text that runs before the keys are pressed; the name only labels a failure.
struct WayIn {
    std::string name;
    std::string setup;
    std::string keys;
};

// Every way by which a command can be started: `line` is the command as command text.
std::vector<WayIn> ways_in(const std::string& line, const std::string& key)
{
    // M-X and bind-to-key take the bare name, so the arguments are cut off. A line without a space
    // is kept whole.
    const std::string name = line.substr(0, line.find(' '));
    return {
        {"a key", "", key},
        {"its name", "", "M-X" + name + "^M"},
        {"a command line", "", "M-Xexecute-command-line^M" + line + "^M"},
        {"a procedure", "store-procedure p\n" + line + "\n!endm", "M-Xrun^Mp^M"},
        {"a hook", "bind-to-key " + name + " M-FNC", ""},
    };
}

void expect_refused(const std::vector<std::string>& arguments, const std::string& setup,
                    const std::string& line, const std::string& key, std::string_view message)
{
    for (const WayIn& way : ways_in(line, key)) {
        SCOPED_TRACE(line + " by " + way.name);
        Editor editor;
        editor.start(arguments);
        editor.set_text("a|b\n");
        // The guard's setup comes first, so the procedure is stored and the hook bound with VIEW
        // mode already on.
        editor.run(setup + "\n" + way.setup);
        editor.press(way.keys);
        EXPECT_EQ(editor.message(), message);
        EXPECT_EQ(editor.host.bells, 1);
        EXPECT_EQ(editor.text(), "a|b\n");
    }
}

TEST(CommandNames, GuardsHoldWhicheverWayTheCommandComes)
{
    expect_refused({}, "add-mode view", "yank", "^Y", "[Key illegal in VIEW mode]");
    expect_refused({}, "add-mode view", "newline", "^M", "[Key illegal in VIEW mode]");
    expect_refused({"-r"}, "", "find-file a", "^X^F", "[That command is RESTRICTED]");
    // Both guards apply to this command, and the message shows that the restriction is asked
    // first.
    expect_refused({"-r"}, "add-mode view", "insert-file a", "^X^I",
                   "[That command is RESTRICTED]");
}

} // namespace
} // namespace test
