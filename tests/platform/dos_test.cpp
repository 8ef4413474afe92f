/*
 * Checks how file names and shell commands pass from the PC's spelling to the host's. The fixture
 * puts an in-memory host behind the dos functions, so a test sets up directories, files and
 * variables, makes a call, and looks at which host file was written or which program was started.
 */
#include "platform/dos.h"

#include "tests/support/memory_host.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

class Dos : public testing::Test {
protected:
    Dos()
    {
        host = &memory;
        // Records the arguments and reports success; no real program is started.
        memory.program = [this](const std::vector<std::string>& arguments) {
            started = arguments;
            return true;
        };
    }

    // The host's name for the file that is written under this one.
    std::string written_as(std::string_view name)
    {
        // The marker text is written first, then searched for among the host's files. Exchanging
        // it for an empty string lets the helper be called again without finding the earlier file.
        dos::open(name, Access::write)->write("here");
        for (auto& [host_name, bytes] : memory.files) {
            if (std::exchange(bytes, "") == "here")
                return host_name;
        }
        return "";
    }

    test::MemoryHost memory;
    std::vector<std::string> started;
};

TEST_F(Dos, TypedNamesReachTheHostInItsSpelling)
{
    // A directory that exists under its UTF-8 name is used as it stands, while the \x84 after it
    // is still converted.
    memory.directories = {"5€"};
    EXPECT_EQ(written_as(R"(\usr\doc/Notes)"), "/usr/doc/Notes");
    EXPECT_EQ(written_as("B\x81ro\\gr\x94\xE1"), "Büro/größ");
    EXPECT_EQ(written_as("from a script: ö"), "from a script: ö");
    EXPECT_EQ(written_as("5€/\x84"), "5€/ä");
}

TEST_F(Dos, AnExistingFileIsReachedWhateverItsName)
{
    memory.directories = {"a\\b", "\xE4"};
    // A decoy: writing under the converted name of "ä" must reach the file "ä" and not this one.
    memory.files["\x84"]; // what "ä" would be on this side
    for (const char* name : {"größe", "5€", "back\\slash", "caf\xE9", "ä", "a\\b/ö", "\xE4/ö"}) {
        memory.files[name];
        EXPECT_EQ(written_as(dos::from_host(name)), name);
    }
    EXPECT_EQ(dos::from_host("Büro"), "B\x81ro");
}

TEST_F(Dos, CommandsGoToComspecOrElseTheStandardShell)
{
    dos::run_command("echo \x84 a\\b");
    EXPECT_THAT(started, ElementsAre("/bin/sh", "-c", "echo ä a\\b"));
    dos::run_interactive_shell();
    EXPECT_THAT(started, ElementsAre("/bin/sh", "-c", "exec '/bin/sh'"));

    // COMSPEC names the program that runs the command line, SHELL the one it then starts. The
    // quotes keep the blank in the path from splitting it.
    memory.variables = {{"COMSPEC", "/opt/sh"}, {"SHELL", "/my shell"}};
    dos::run_interactive_shell();
    EXPECT_THAT(started, ElementsAre("/opt/sh", "-c", "exec '/my shell'"));
}

} // namespace
} // namespace platform
