#include "tests/support/process.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace test {

Sandbox::Sandbox()
{
    std::string name = std::filesystem::temp_directory_path() / "vexel-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    root_ = name;
    path_ = root_ / "home";
    std::filesystem::create_directory(path_);
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void Sandbox::write(const std::filesystem::path& name, std::string_view bytes) const
{
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string Sandbox::read(const std::filesystem::path& name) const
{
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
}

bool Sandbox::has(const std::filesystem::path& name) const
{
    return std::filesystem::exists(path_ / name);
}

Sandbox::Result Sandbox::run(std::string_view command, std::string_view input) const
{
    write(root_ / "input", input);
    constexpr std::uintmax_t BLOCK = 512; // the unit of the shell's file size limit
    const std::string line =
        "ulimit -S -f " + std::to_string(WRITE_LIMIT / BLOCK) + " && cd " +
        shell_quoted(path_.string()) +
        " && unset COMSPEC TMP NO_COLOR && HOME=$PWD PATH=" + shell_quoted(PROGRAM_DIRECTORY) +
        ":$PATH sh -c " + shell_quoted(command) + " <../input >../output 2>../errors";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            read(root_ / "output"), read(root_ / "errors")};
}

std::string shell_quoted(std::string_view word)
{
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'')
            quoted += "'\\'";
        quoted += c;
    }
    return quoted + "'";
}

} // namespace test
