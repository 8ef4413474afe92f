/*
 * Drives a tmux server by running the tmux client as shell commands in the sandbox, and reads the
 * screen back as captured text. The client is given the same socket in the sandbox's root each
 * time, so that the calls reach one server. Programs draw some time after their keys are sent, so
 * a test should wait with shows or eventually before it relies on rows. The sandbox must outlive
 * this object, whose destructor still runs a command there.
 */
#include "tests/support/tmux.h"

#include <chrono>
#include <sstream>
#include <thread>

namespace test {

using namespace std::chrono_literals;

Tmux::Tmux(const Sandbox& sandbox, int columns, int rows) : sandbox_(sandbox)
{
    sandbox_.write("../tmux.conf", "set -g status off\n");
    command("-f ../tmux.conf new-session -d -x " + std::to_string(columns) + " -y " +
            std::to_string(rows) + " env PS1='$ ' SHELL=/bin/sh /bin/sh");
    EXPECT_TRUE(shows("$"));
}

Tmux::~Tmux()
{
    // END_TERMINAL names the socket relative to the root, hence the cd; it begins with a line
    // break, which ends that command.
    sandbox_.run("export LC_ALL=C.UTF-8; cd .." + std::string(END_TERMINAL));
}

void Tmux::type(std::string_view text) const
{
    // With -l a text such as "Enter" is typed as letters and not taken for a key, and -- lets it
    // begin with a dash.
    command("send-keys -l -- " + shell_quoted(text));
}

void Tmux::enter(std::string_view line) const
{
    type(std::string(line) + "\r");
}

void Tmux::press(std::string_view keys) const
{
    command("send-keys " + std::string(keys));
}

void Tmux::resize(int columns, int rows) const
{
    command("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::vector<std::string> Tmux::rows() const
{
    std::vector<std::string> rows;
    std::istringstream screen(command("capture-pane -p"));
    for (std::string row; std::getline(screen, row);)
        rows.push_back(row);
    return rows;
}

testing::AssertionResult Tmux::shows(std::string_view text) const
{
    return eventually([&] { return command("capture-pane -p").find(text) != std::string::npos; })
           << "(waiting for \"" << text << "\")";
}

testing::AssertionResult Tmux::eventually(const std::function<bool()>& condition) const
{
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return testing::AssertionFailure() << "the screen stayed at\n"
                                               << command("capture-pane -p");
        std::this_thread::sleep_for(10ms);
    }
    return testing::AssertionSuccess();
}

std::string Tmux::command(std::string_view arguments) const
{
    return sandbox_.run("LC_ALL=C.UTF-8 tmux -u -S ../tmux.socket " + std::string(arguments))
        .output;
}

} // namespace test
