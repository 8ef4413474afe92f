// VIEW mode refuses a command that changes text, and -r a command that reaches beyond the files
// named, whichever way the command is reached, and -r is asked first.
#include "editor/state.h"
#include "editor/text/buffer.h"
#include "tests/support/editor.h"

namespace test {
namespace {

using namespace vexel;

constexpr std::string_view IN_VIEW_MODE = "[Key illegal in VIEW mode]";
constexpr std::string_view RESTRICTED = "[That command is RESTRICTED]";

struct Guarded {
    std::string_view name;
    std::string_view key;
    std::string_view reply; // empty when the command asks nothing
    bool changes_text;
    bool restricted;
};

constexpr Guarded COMMANDS[] = {
    {"delete-next-character", "^D", "", true, false},
    {"kill-to-end-of-line", "^K", "", true, false},
    {"open-line", "^O", "", true, false},
    {"newline", "^M", "", true, false},
    {"yank", "^Y", "", true, false},
    {"insert-file", "^X^I", "other", true, true},
    {"filter-buffer", "^X#", "sort", true, true},
    {"read-file", "^X^R", "other", false, true},
    {"find-file", "^X^F", "other", false, true},
    {"write-file", "^X^W", "other", false, true},
    {"shell-command", "^X!", "true", false, true},
};

// How the command is reached: what the start-up file holds after the setup, and the keys typed.
struct Way {
    std::string_view name;
    std::string startup_file;
    std::string keys;
    int bells;                 // a macro refuses once as it is recorded and again as it plays
    bool message_stays = true; // not when the macro's own closing key follows it
};

// The refusal comes before any prompt, so the keys give no reply.
std::vector<Way> ways_to(const Guarded& command)
{
    const std::string key(command.key);
    std::string line(command.name);
    if (!command.reply.empty())
        line.append(" ").append(command.reply);
    return {
        {"a key", "", key, 1},
        {"M-X", "", "M-X" + std::string(command.name) + "^M", 1},
        {"execute-command-line", "", "M-Xexecute-command-line^M" + line + "^M", 1},
        {"the start-up file", line + '\n', "", 1},
        {"a keyboard macro", "", "^X(" + key + "^X)^XE", 2, false},
        {"a procedure", "store-procedure p\n" + line + "\n!endm\n", "M-^Ep^M", 1},
        {"the loop hook", "1 store-macro\n" + line + "\n!endm\nbind-to-key execute-macro-1 M-FNC\n",
         "", 1},
    };
}

TEST(Guards, RefuseEveryWayACommandIsReachedAndRestrictionFirst)
{
    const struct {
        std::string_view name;
        bool restricted;
        bool view;
    } settings[] = {{"VIEW", false, true}, {"-r", true, false}, {"-r and VIEW", true, true}};
    for (const auto& setting : settings) {
        for (const Guarded& command : COMMANDS) {
            const std::string_view refusal = setting.restricted && command.restricted ? RESTRICTED
                                             : setting.view && command.changes_text   ? IN_VIEW_MODE
                                                                                      : "";
            if (refusal.empty())
                continue;
            for (const Way& way : ways_to(command)) {
                SCOPED_TRACE(std::string(command.name) + " by " + std::string(way.name) + " with " +
                             std::string(setting.name));
                Editor editor;
                const std::string setup = "insert-string one\nnewline\ninsert-string two\n"
                                          "beginning-of-file\nunmark-buffer\n";
                editor.host.files = {{"other", "other\n"},
                                     {"vexel.rc", setup + (setting.view ? "add-mode view\n" : "") +
                                                      way.startup_file}};
                const auto files = editor.host.files;
                editor.start(setting.restricted ? std::vector<std::string>{"-r"}
                                                : std::vector<std::string>{},
                             way.keys);
                EXPECT_EQ(editor.message(), way.message_stays ? refusal : "");
                EXPECT_EQ(editor.host.bells, way.bells);
                EXPECT_EQ(editor.text(), "|one\ntwo\n");
                EXPECT_FALSE(active_buffer->buffer_flags & BUF_CHANGED);
                EXPECT_EQ(editor.host.files, files);
            }
        }
    }
}

} // namespace
} // namespace test
