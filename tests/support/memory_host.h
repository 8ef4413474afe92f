// A host that lives in memory: it touches no real file, terminal or program.
#pragma once

#include "platform/host.h"

#include <deque>
#include <functional>
#include <map>
#include <set>

namespace test {

// Thrown through the editor, to get control back.
struct KeysRanOut {};
struct Exited {
    int status;
};

class MemoryHost final : public platform::Host {
public:
    std::deque<char> keys;
    bool type_ahead = false; // the keys count as waiting; otherwise each comes when it is awaited
    bool input_ends = false; // after the last key, instead of KeysRanOut

    std::optional<platform::Size> size = platform::STANDARD_SIZE;
    platform::Picture picture; // as last shown
    std::function<void()> on_show;
    int bells = 0;

    std::map<std::string, std::string> files;
    std::set<std::string> directories;
    std::size_t read_size = 4096;  // the most that one read gives
    std::set<std::string> failing; // reading fails at the end of these, and writing at once
    std::set<std::string> locked;  // these do not open
    std::set<std::string> unclosable;
    std::function<void(const std::string& name)> on_write; // before a file is opened for it

    std::map<std::string, std::string> variables;

    // Stands for every outside program.
    std::function<bool(const std::vector<std::string>& arguments)> program;
    std::string printed;

    std::optional<std::uint8_t> read_key() override;
    std::optional<std::uint8_t> poll_key() override;
    std::optional<platform::Size> terminal_size() override { return size; }
    void show(const platform::Picture& shown, bool afresh) override;
    void ring_bell() override { ++bells; }
    std::unique_ptr<platform::File> open(const std::string& name, platform::Access access) override;
    platform::FileKind file_kind(const std::string& name) override;
    std::optional<std::string> make_private_directory(const std::string& prefix) override;
    void remove_private_directory(const std::string& name) override;
    std::optional<std::string> environment(const std::string& name) override;
    bool run(const std::vector<std::string>& arguments) override;
    void print(std::string_view text) override { printed += text; }
    void exit(int status, std::string_view) override { throw Exited{status}; }
};

} // namespace test
