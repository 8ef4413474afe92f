/*
 * Turns the process's arguments into the editor's first state. start_up() sets up names, display,
 * first window and keys in that order, as each later step uses an earlier one, and then takes the
 * arguments from left to right. A Startup record carries the options along, so -v, -e and -k
 * affect only files named after them. Files are held as handles because a start-up file may delete
 * their buffers before show_first_buffer() picks one to show.
 */
#include "editor/command/startup.h"

#include "editor/command/command_names.h"
#include "editor/command/default_bindings.h"
#include "editor/edit/motion.h"
#include "editor/files/buffer_names.h"
#include "editor/files/cipher.h"
#include "editor/files/file_search.h"
#include "editor/input/key_names.h"
#include "editor/language/macros.h"
#include "editor/numbers.h"
#include "editor/registry/bindings.h"
#include "editor/registry/command_registry.h"
#include "editor/scope.h"
#include "editor/screen/display.h"
#include "editor/screen/key_lookahead.h"
#include "editor/screen/message_line.h"
#include "editor/screen/screen_driver.h"
#include "editor/search/search.h"
#include "editor/text/buffer.h"
#include "editor/text/file_tie.h"
#include "editor/text/position.h"
#include "editor/text/window.h"
#include "editor/windows/buffer_commands.h"
#include "editor/windows/buffer_list.h"
#include "editor/windows/screen_size.h"
#include "platform/dos.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vexel {
namespace {

constexpr std::string_view FIRST_BUFFER = "main";
constexpr std::string_view STARTUP_FILE = "vexel.rc";

struct Startup {
    bool view = false;
    std::optional<std::string> cipher_key;
    std::optional<int> goto_line;
    bool search = false;
    std::vector<BufferHandle> files;
    bool startup_file_done = false;

    // The buffer name last given for each file name. While files are only added, the names before
    // it stay taken, so the next file of that name (vexel */Makefile) need not try them again.
    std::map<std::string, std::string, std::less<>> names_given;
};

// Other users can read a process's arguments, so a key is wiped before anything else is done.
std::vector<std::string> take_arguments(std::span<char*> arguments)
{
    std::vector<std::string> words;
    for (char* argument : arguments) {
        const std::string_view word = argument;
        words.push_back(platform::dos::from_host(word));
        // The copy above must come first, since this destroys the original. For -kabc the copy
        // keeps all five characters, while the process's own argument keeps "-k" followed by three
        // zero bytes.
        if (word.starts_with("-k") || word.starts_with("-K"))
            std::ranges::fill(std::span(argument, word.size()).subspan(2), '\0');
    }
    return words;
}

void init_first_buffer_and_window()
{
    EDITBUFFER* buffer = lookup_or_make_buffer(FIRST_BUFFER);
    WINDOW* window = buffer && listing_buffer() ? make_window(*buffer, nullptr) : nullptr;
    if (!window)
        platform::dos::exit(1);
    window->text_rows = terminal_ops.last_row - 1;
    make_window_current(*window);
}

void install_default_bindings()
{
    for (const auto& [key, command] : DEFAULT_BINDINGS)
        add_key_binding(key_name_to_code(key), name_to_handler(command));
}

// A file that is not there is no failure.
bool run_startup_file(const std::optional<std::string>& path)
{
    const ScopedValue running(running_startup_file, true);
    // No path counts as success, so an @ argument whose file is missing still marks the start-up
    // file as done.
    if (!path || run_file(*path) == TRUE)
        return true;
    show_lasting_message(take_unseen_message());
    return false;
}

// A script named on the command line that is missing is why a batch run ends without an exit.
bool run_startup_argument(std::string_view name)
{
    const std::string_view file = name.empty() ? STARTUP_FILE : name;
    const auto path = search_file_paths(file, Home::searched);
    if (!path)
        blame_end_of_input_on("start-up file not found: " + std::string(file));
    return run_startup_file(path);
}

void apply_option(std::string_view option, Startup& startup)
{
    // A lone "-" arrives here empty, and front() below needs a character.
    if (option.empty())
        return;
    const std::string_view value = option.substr(1, MAX_VALUE_LENGTH);
    switch (to_lower(option.front())) {
    case 'e':
        startup.view = false;
        break;
    case 'v':
        startup.view = true;
        break;
    case 'g':
        startup.goto_line = text_to_int(value);
        break;
    case 's':
        startup.search = true;
        search_pattern = value;
        break;
    case 'k':
        startup.cipher_key = stored_key_for(value);
        break;
    case 'r':
        restricted_mode = true;
        break;
    default:
        break;
    }
}

void add_file(const std::string& name, Startup& startup)
{
    const std::string own_name = buffer_name_from_file(name);
    // try_emplace() leaves an existing entry alone, so a second file of the same name starts from
    // the name given to the first and not from its own.
    std::string& given = startup.names_given.try_emplace(own_name, own_name).first->second;
    given = make_unique_buffer_name(std::move(given));
    EDITBUFFER* buffer = lookup_or_make_buffer(given);
    if (!buffer)
        platform::dos::exit(1);
    // Reading is put off, so the modes and cipher key set below are in place before the text is
    // read.
    defer_read_of(*buffer, name);
    if (startup.view)
        buffer->buffer_modes |= VIEW;
    if (startup.cipher_key) {
        buffer->buffer_modes |= CRYPT;
        buffer->cipher_key = *startup.cipher_key;
    }
    startup.files.emplace_back(*buffer);
}

// Start-up files and the read hook may have deleted any buffer.
void show_first_buffer(const Startup& startup)
{
    // The handle's pointer serves as the test: null, for a deleted buffer, is passed over, and the
    // first file still alive is found.
    const auto first_file = std::ranges::find_if(startup.files, &BufferHandle::get);
    const bool has_file = first_file != startup.files.end();
    if (has_file) {
        show_buffer_in_window(*first_file->get());
        active_buffer->buffer_modes |= global_modes;
    }

    EDITBUFFER* main = lookup_buffer(FIRST_BUFFER);
    // A file from the command line may itself be in the buffer called "main", which must then be
    // kept.
    if (!main || main->file.from_command_line)
        return;
    // Only safe to do once the window has been switched to the file's buffer above, as until then
    // it may be showing this one.
    if (has_file)
        destroy_buffer(*main);
    else
        main->buffer_modes |= global_modes;
}

void go_to_first_place(const Startup& startup)
{
    // When both are asked for, neither is done and the position stays as it was.
    if (startup.goto_line && startup.search)
        message_printf("[Can not search and goto at the same time!]");
    else if (startup.goto_line && goto_line(true, *startup.goto_line) != TRUE)
        message_printf("[Bogus goto argument]");
    else if (startup.search)
        hunt_forward(false, 0);

    if (startup.goto_line || startup.search)
        active_window->update_flags |= UPD_REFRAME;
}

} // namespace

void start_up(std::span<char*> arguments)
{
    const std::vector<std::string> words = take_arguments(arguments);
    install_command_names();
    report_screen_size = fit_screen_size;
    display_open();
    init_first_buffer_and_window();
    install_default_bindings();

    Startup startup;
    for (const std::string& word : words) {
        if (word.starts_with('-')) {
            apply_option(word.substr(1), startup);
        } else if (word.starts_with('@')) {
            // One @ file that succeeds is enough to skip the default start-up file below. If all
            // of them fail, the default one still runs.
            startup.startup_file_done |= run_startup_argument(word.substr(1));
            startup.names_given.clear(); // it may have deleted or renamed any buffer
        } else {
            add_file(word, startup);
        }
    }
    if (!startup.startup_file_done)
        run_startup_file(search_file_paths(STARTUP_FILE, Home::searched));

    show_first_buffer(startup);
    go_to_first_place(startup);
    mark_all_mode_lines();
    // Start-up files run commands too; clearing the flags keeps the first key from being treated
    // as a continuation of one of them.
    previous_command_flags = 0;
}

} // namespace vexel
