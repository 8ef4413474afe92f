#include "platform/posix/signals.h"

#include "platform/posix/private_directories.h"
#include "platform/posix/signal_hold.h"
#include "tests/support/process.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace platform::posix;

// Minus the signal's number when one ended the child. One that still runs after a while is killed.
int status_of(pid_t child)
{
    int status = 0;
    for (int tries = 0; waitpid(child, &status, WNOHANG) == 0; ++tries) {
        if (tries == 500)
            kill(child, SIGKILL);
        std::this_thread::sleep_for(10ms);
    }
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// The editor's own handlers, in place of a sanitizer's for a crash.
void install_own_handlers()
{
    for (const int own : CRASH_SIGNALS)
        std::signal(own, SIG_DFL);
    install_signal_handlers();
}

void write_to_no_memory()
{
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

// Only a crash signal that another program sends waits for a save. A fault of the editor's own,
// and a signal that it raises itself, as an abort does, take the crash path at once.
TEST(CrashSignals, TheEditorsOwnAreNotHeldBackBySaving)
{
    const std::pair<int, void (*)()> crashes[] = {
        {SIGSEGV, write_to_no_memory},
        {SIGILL, [] { __builtin_trap(); }},
        {SIGABRT, [] { std::abort(); }},
        {SIGSEGV, [] { std::raise(SIGSEGV); }},
        {SIGBUS, [] { kill(getpid(), SIGBUS); }},
        {SIGFPE, [] { sigqueue(getpid(), SIGFPE, {}); }},
    };
    for (const auto& [signal, crash] : crashes) {
        SCOPED_TRACE(signal);
        const Sandbox sandbox;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            install_own_handlers();
            private_directories::make((sandbox.path() / ".vexel-").string());
            const SignalHold saving;
            crash();
            _exit(0);
        }
        EXPECT_EQ(status_of(child), -signal);
        EXPECT_EQ(sandbox.run("ls -A").output, ""); // the crash path removes the copies
    }
}

// A crash may come at any moment, even while a folder for temporary files is being made or removed.
TEST(CrashSignals, LeaveNoFolderForTemporaryFilesBehind)
{
    const Sandbox sandbox;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            install_own_handlers();
            std::thread([crashing = pthread_self(), round] {
                std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
                pthread_kill(crashing, SIGBUS);
            }).detach();
            for (;;) {
                const std::string name =
                    private_directories::make((sandbox.path() / ".vexel-").string()).value();
                std::ofstream(name + "/fltinp") << "text\n";
                private_directories::remove(name);
            }
        }
        EXPECT_EQ(status_of(child), -SIGBUS);
        ASSERT_EQ(sandbox.run("ls -A").output, "");
    }
}

bool holds_back(int signal)
{
    sigset_t mask;
    sigprocmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

// Holds may end in any order. Signals wait until the last has ended, and then the mask is as it
// was before the first.
TEST(SignalHolds, TheLastToEndPutsBackTheMask)
{
    sigset_t blocked_before;
    sigemptyset(&blocked_before);
    sigaddset(&blocked_before, SIGUSR2);
    ASSERT_EQ(sigprocmask(SIG_BLOCK, &blocked_before, nullptr), 0);
    for (const bool first_ends_first : {true, false}) {
        SCOPED_TRACE(first_ends_first);
        std::optional<SignalHold> first(std::in_place);
        std::optional<SignalHold> second(std::in_place);
        (first_ends_first ? first : second).reset();
        EXPECT_TRUE(holds_back(SIGTERM));
        first.reset();
        second.reset();
        EXPECT_FALSE(holds_back(SIGTERM));
        EXPECT_TRUE(holds_back(SIGUSR2));
    }
    sigprocmask(SIG_UNBLOCK, &blocked_before, nullptr);
}

} // namespace
} // namespace test
