// The harness itself: what a test leaves running ends with the test's sandbox.
#include "tests/support/process.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

// A terminal server that no Tmux ends, as one that has outlived its Tmux. Gives its number.
pid_t start_terminal_server(const Sandbox& sandbox)
{
    // The server puts itself in a session of its own, so the kill of the command's process group
    // at the end of run() does not reach it. Its socket is in the sandbox's root, where
    // END_TERMINAL looks for it. Output that does not start with a number makes stoi throw.
    return std::stoi(sandbox
                         .run("tmux -S ../tmux.socket -f /dev/null new-session -d 'sleep 600' && "
                              "tmux -S ../tmux.socket display-message -p '#{pid}'")
                         .output);
}

// The folder is gone, and the server too, or it waits to be reaped.
testing::AssertionResult cleaned_up(const std::filesystem::path& root, pid_t server)
{
    // After a killed test the watcher works on its own and nothing reports when it is done, so the
    // outcome is polled for.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (;;) {
        std::string stat;
        std::getline(std::ifstream("/proc/" + std::to_string(server) + "/stat"), stat);
        // The process name is in parentheses and may itself hold blanks or a ')', so the state is
        // counted from the last one: in "42 (a) b) Z 1" it is the Z. A process that is gone has no
        // such file, which leaves the line empty and counts as ended.
        const std::size_t name_end = stat.rfind(')');
        const bool server_ended = name_end == std::string::npos || stat.at(name_end + 2) == 'Z';
        if (server_ended && !std::filesystem::exists(root))
            return testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > deadline)
            return testing::AssertionFailure()
                   << (server_ended ? "" : "the server runs; ")
                   << (std::filesystem::exists(root) ? "the folder is there" : "");
        std::this_thread::sleep_for(10ms);
    }
}

TEST(Sandbox, WhatATestLeavesEndsWithItHoweverTheTestEnds)
{
    for (const bool killed : {false, true}) {
        int report[2];
        // Without O_CLOEXEC the watcher and the terminal server would inherit the write end, and
        // the parent's read loop would wait for them too.
        ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
        const pid_t test = fork();
        if (test == 0) {
            {
                const Sandbox sandbox;
                const std::string left = sandbox.path().parent_path().string() + ' ' +
                                         std::to_string(start_terminal_server(sandbox));
                [[maybe_unused]] const ssize_t written = write(report[1], left.data(), left.size());
                // SIGKILL runs no destructor, so here the watcher learns of the end only from the
                // closing socket. In the other round ~Sandbox runs at the end of this block.
                if (killed)
                    raise(SIGKILL); // as a time-out ends a test
            }
            _exit(0);
        }
        // The parent's own copy must go before the loop, or read would never report the end of the
        // pipe.
        close(report[1]);
        std::string left;
        char part[256];
        for (ssize_t got; (got = read(report[0], part, sizeof part)) > 0;)
            left.append(part, static_cast<std::size_t>(got));
        close(report[0]);
        waitpid(test, nullptr, 0);

        std::filesystem::path root;
        pid_t server = 0;
        std::istringstream(left) >> root >> server;
        ASSERT_NE(server, 0) << "killed: " << killed;
        EXPECT_TRUE(cleaned_up(root, server)) << "killed: " << killed;
    }
}

TEST(Sandbox, SaysWhenItsWatcherHasGoneAndStillCleansUp)
{
    testing::TestPartResultArray failures;
    std::filesystem::path root;
    pid_t server = 0;
    {
        // Declared before the sandbox and so destroyed after it, which lets it catch the failure
        // that ~Sandbox reports as well.
        const testing::ScopedFakeTestPartResultReporter reporter(&failures);
        const Sandbox sandbox;
        root = sandbox.path().parent_path();
        // The watcher is the one process that takes the sandbox's root for an argument.
        sandbox.run("for p in /proc/[0-9]*; do tr '\\0' '\\n' <$p/cmdline | grep -qxF "
                    "\"${PWD%/*}\" && kill -KILL ${p#/proc/}; done 2>/dev/null");
        // Started with the watcher already dead, so that it is left to the replacement, which
        // ~Sandbox starts, to end this server.
        server = start_terminal_server(sandbox);
    }
    // run() and ~Sandbox both tell the watcher, and each attempt after its death adds a failure,
    // so their number is left open.
    ASSERT_GT(failures.size(), 0);
    for (int failure = 0; failure < failures.size(); ++failure)
        EXPECT_THAT(failures.GetTestPartResult(failure).message(),
                    testing::HasSubstr("The sandbox's watcher has gone"));
    EXPECT_TRUE(cleaned_up(root, server));
}

} // namespace
} // namespace test
