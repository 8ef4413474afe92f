// Running the real programs, each test in a directory of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// The most that a command run in a sandbox may write to any one file, its output included, so that
// a program that prints without end is stopped long before it fills the disk. A command that
// makes a large file on purpose lifts it first with "ulimit -f unlimited".
constexpr std::uintmax_t WRITE_LIMIT = 16 << 20;

// A fresh directory, removed with all it holds when the test ends. However it ends, even when it is
// killed, the command that runs then and the terminal server of tests/support/tmux.h end with it.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::filesystem::path& name, std::string_view bytes) const;
    std::string read(const std::filesystem::path& name) const;
    bool has(const std::filesystem::path& name) const;

    struct Result {
        int status; // 128 + the signal's number when one ended the command
        std::string output;
        std::string errors;
    };

    // Runs a shell command line here, with HOME here too and the built programs on the PATH, within
    // the WRITE_LIMIT.
    Result run(std::string_view command, std::string_view input = {}) const;

private:
    int run_in_own_group(const std::string& line) const;

    std::filesystem::path root_; // also holds what run() needs, out of the command's sight
    std::filesystem::path path_;
    int watcher_; // a socket; the watcher cleans up once the test shuts it, or dies
};

// Shell lines, run in the sandbox's root, that end the terminal server and what runs in it.
extern const std::string_view END_TERMINAL;

std::string shell_quoted(std::string_view word);

} // namespace test
