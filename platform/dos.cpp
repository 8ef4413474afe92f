#include "platform/dos.h"

#include "platform/code_page.h"
#include "platform/video.h"

#include <algorithm>
#include <cstdlib>

namespace platform::dos {
namespace {

// Text from a script or the environment may be UTF-8 already. Typed text all but never looks it.
std::string host_text(std::string_view text)
{
    return is_utf8(text) ? std::string(text) : to_utf8(text);
}

// The longest leading part of a name that the host knows exactly as it is spelled.
std::string_view known_prefix(std::string_view name)
{
    while (!name.empty() && !exists(host->file_kind(std::string(name)))) {
        const std::size_t separator = name.rfind('/');
        name = name.substr(0, separator == std::string_view::npos ? 0 : separator);
    }
    return name;
}

// Leaving the known part alone keeps every existing file in reach, even one whose name holds a
// backslash or is not UTF-8.
std::string host_name(std::string_view name)
{
    const auto same_on_host = [](unsigned char c) { return c < 0x80 && c != '\\'; };
    if (std::ranges::all_of(name, same_on_host))
        return std::string(name);

    const std::string_view known = known_prefix(name);
    std::string rest = host_text(name.substr(known.size()));
    std::ranges::replace(rest, '\\', '/');
    return std::string(known) + rest;
}

std::string shell_quoted(std::string_view word)
{
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'')
            quoted += R"('\'')";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string shell_named_by(const std::string& variable)
{
    const std::string shell = host->environment(variable).value_or("");
    return shell.empty() ? "/bin/sh" : shell;
}

bool run_interpreter(const std::string& line)
{
    const bool succeeded = host->run({shell_named_by("COMSPEC"), "-c", line});
    video::follow_program_output();
    return succeeded;
}

} // namespace

std::optional<std::uint8_t> read_console()
{
    return host->read_key();
}

std::optional<std::uint8_t> poll_console()
{
    return host->poll_key();
}

void sound_bell()
{
    host->ring_bell();
}

std::string from_host(std::string_view word)
{
    const std::optional<std::string> converted = from_utf8(word);
    return converted && host_name(*converted) == host_name(word) ? *converted : std::string(word);
}

std::unique_ptr<File> open(std::string_view name, Access access)
{
    return host->open(host_name(name), access);
}

FileKind file_kind(std::string_view name)
{
    return host->file_kind(host_name(name));
}

PrivateDirectory::PrivateDirectory(std::string_view place)
    : host_name_(
          host->make_private_directory((place.empty() ? "." : host_name(place)) + "/.vexel-"))
{}

PrivateDirectory::~PrivateDirectory()
{
    if (host_name_)
        host->remove_private_directory(*host_name_);
}

std::string PrivateDirectory::file(std::string_view name) const
{
    return from_host(host_name_.value_or("") + '/' + std::string(name));
}

std::optional<std::string> environment(std::string_view name)
{
    return host->environment(std::string(name));
}

std::string search_path()
{
    std::string path = host->environment("PATH").value_or("");
    std::ranges::replace(path, ':', ';');
    return path;
}

bool run_command(std::string_view line, const Redirection& redirection)
{
    std::string files;
    if (!redirection.input.empty())
        files += " <" + shell_quoted(host_name(redirection.input));
    if (!redirection.output.empty())
        files += " >" + shell_quoted(host_name(redirection.output));
    if (files.empty())
        return run_interpreter(host_text(line));
    // The line break keeps a closing comment from swallowing the parenthesis.
    return run_interpreter("( " + host_text(line) + "\n)" + files);
}

// The shell takes the interpreter's place, and so leads the job: it is the program that stops and
// ends with it.
void run_interactive_shell()
{
    run_interpreter("exec " + shell_quoted(shell_named_by("SHELL")));
}

void exit(int status, std::string_view complaint)
{
    std::string line;
    for (const char c : complaint)
        append_glyph(line, c);
    host->exit(status, line.empty() ? line : line + '\n');
    std::abort();
}

} // namespace platform::dos
