/*
 * Runs each case's command in a sandbox of its own and compares output, errors, status and the
 * files left behind with what the case states. The helpers build the expected bytes.
 */
#include "tests/exercises/cases.h"

#include "platform/code_page.h"
#include "tests/support/process.h"

#include <gtest/gtest.h>

namespace test {
namespace {

Files files_in(const Sandbox& sandbox)
{
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox.path())) {
        const auto name = entry.path().lexically_relative(sandbox.path());
        // Directories and pipes are passed over, while a symbolic link to a file counts as a file
        // with that content.
        if (entry.is_regular_file())
            files[name] = sandbox.read(name);
    }
    return files;
}

void expect(const Case& example)
{
    SCOPED_TRACE(example.command + " < " + testing::PrintToString(example.input.substr(0, 60)));
    const Sandbox sandbox;
    for (const auto& [name, bytes] : example.before)
        sandbox.write(name, bytes);

    const Sandbox::Result result = sandbox.run(example.command, example.input);
    EXPECT_EQ(result.output, example.output);
    EXPECT_EQ(result.errors, example.errors);
    EXPECT_EQ(result.status, example.status);

    Files expected = example.after;
    // insert keeps entries that exist, so a file named in both before and after is expected with
    // its content from after.
    expected.insert(example.before.begin(), example.before.end());
    EXPECT_EQ(files_in(sandbox), expected);
}

} // namespace

void expect_all(std::initializer_list<Case> cases)
{
    for (const Case& example : cases)
        expect(example);
}

std::string binary(std::string_view utf8)
{
    return platform::from_utf8(utf8).value();
}

std::string text(std::string_view utf8)
{
    // The \r is added here, so the argument must have bare \n: a \r\n would become \r\r\n.
    std::string bytes;
    for (const char byte : binary(utf8)) {
        if (byte == '\n')
            bytes += '\r';
        bytes += byte;
    }
    return bytes;
}

std::string repeated(std::string_view piece, int count)
{
    std::string whole;
    for (int i = 0; i < count; ++i)
        whole += piece;
    return whole;
}

} // namespace test
