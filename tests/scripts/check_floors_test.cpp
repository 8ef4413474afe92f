// The floor check on a copy of the tree, into which an include is planted at a time.
#include "tests/support/process.h"

#include <gmock/gmock.h>

namespace test {
namespace {

class CheckFloors : public testing::Test {
protected:
    // The copy's build takes its headers from the copy, as the tree's does from the tree.
    CheckFloors()
    {
        sandbox.run("for part in ARCHITECTURE.md editor platform scripts; do cp -R " +
                    shell_quoted(SOURCE_DIRECTORY) + "/$part .; done");
        sandbox.write("build/compile_commands.json",
                      "[{\"command\": \"c++ -I" + sandbox.path().string() + " -c x.cpp\"}]\n");
    }

    Sandbox::Result check() const { return sandbox.run("scripts/check-floors"); }

    Sandbox sandbox;
};

TEST_F(CheckFloors, PassTheTree)
{
    const Sandbox::Result result = check();
    EXPECT_EQ(result.output + result.errors, "");
    EXPECT_EQ(result.status, 0);
}

// Judged by the header that the compiler would take, however the include names it.
TEST_F(CheckFloors, FailAnIncludeThatRunsUpOrOneOfTheEditorFromThePlatform)
{
    const struct {
        std::string file;
        std::string include;
    } plants[] = {
        {"editor/text/line.cpp", "#include \"editor/command/startup.h\""},
        {"editor/text/line.cpp", "#include <editor/command/startup.h>"},
        {"editor/text/line.cpp", "#include \"../command/startup.h\""},
        {"platform/posix/terminal.cpp", "#include \"editor/text/line.h\""},
    };
    for (const auto& [file, include] : plants) {
        SCOPED_TRACE(include);
        const std::string clean = sandbox.read(file);
        sandbox.write(file, clean + include + '\n');
        const Sandbox::Result result = check();
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output, testing::StartsWith(file + ':'));
        sandbox.write(file, clean);
    }
}

} // namespace
} // namespace test
