/*
 * Stores command text in buffers and runs it from buffers and files. A store command empties or
 * makes a buffer and passes it to start_storing; the lines executed after that go into it. The
 * execute commands find a buffer by its name and give it to run_buffer as often as asked. Numbered
 * macros and procedures differ only in how the buffer's name is made, and run_file first fills a
 * buffer from a file.
 */
#include "editor/language/macros.h"

#include "editor/files/buffer_names.h"
#include "editor/files/file_names.h"
#include "editor/files/file_search.h"
#include "editor/files/reading.h"
#include "editor/input/prompt.h"
#include "editor/language/script.h"
#include "editor/screen/message_line.h"
#include "editor/screen/refusals.h"
#include "editor/text/buffer.h"
#include "editor/windows/buffer_commands.h"

namespace vexel {
namespace {

constexpr int MACRO_COUNT = 40;
constexpr std::size_t MAX_PROCEDURE_NAME_LENGTH = MAX_BUFFER_NAME_LENGTH - 2; // in its brackets

std::string macro_buffer_name(int number)
{
    // Both digits are written: 7 gives "[Macro 07]". Storing and running build the name here, so
    // they agree on it.
    return format_message("[Macro %d%d]", number / 10, number % 10);
}

std::string procedure_buffer_name(std::string_view name)
{
    return format_message("[%s]", name);
}

Status store_into(std::string_view buffer_name)
{
    EDITBUFFER* buffer = lookup_or_make_buffer(buffer_name, BUF_INVISIBLE);
    if (!buffer)
        return fail("Can not create macro");
    // The old text goes first, so a macro is replaced and not added to. If it is not discarded,
    // storing does not start.
    const Status status = discard_buffer_text(*buffer);
    if (status == TRUE)
        start_storing(*buffer);
    return status;
}

// Any run may delete the buffer, so it is looked for before each.
Status run_named_buffer(std::string_view name, int runs, std::string_view missing)
{
    const EDITBUFFER* buffer = lookup_buffer(name);
    const BufferHandle handle = buffer ? BufferHandle(*buffer) : BufferHandle();
    for (; buffer && runs > 0; --runs) {
        // The last run returns here, before the buffer is looked for again, so a macro may delete
        // its own buffer in that run and still succeed. When an earlier run deletes it, the loop
        // ends with the message for a missing one.
        if (const Status status = run_buffer(*buffer); status != TRUE || runs == 1)
            return status;
        buffer = handle.get();
    }
    // With a count of 0 or less nothing is run, but a missing buffer is still an error.
    return buffer ? TRUE : fail("%s", missing);
}

} // namespace

Status run_file(const std::string& path)
{
    EDITBUFFER* buffer = lookup_or_make_buffer(buffer_name_to_take_over(path));
    if (!buffer)
        return FALSE;
    if (const Status answer = discard_buffer_text(*buffer); answer != TRUE)
        return answer;
    buffer->buffer_modes = VIEW;

    // The script may delete this buffer, so after the run the pointer is fetched again through the
    // handle.
    const BufferHandle handle(*buffer);
    const FileOrigin origin{.owner = Owner::command_file};
    if (const Status status = read_file_into_buffer(*buffer, path, origin); status != TRUE)
        return status;
    take_unseen_message(); // the length of a script is no news to start with
    if (const Status status = run_buffer(*buffer); status != TRUE)
        return status;

    buffer = handle.get();
    // Counted after the run, because the script may have put the buffer in a window.
    if (buffer && buffer->window_count == 0)
        destroy_buffer(*buffer);
    return TRUE;
}

Status run_numbered_macro(int runs, int number)
{
    return run_named_buffer(macro_buffer_name(number), runs, "Macro not defined");
}

Status store_macro(bool f, int n)
{
    if (!f)
        return fail("No macro specified");
    if (n < 1 || n > MACRO_COUNT)
        return fail("Macro number out of range");
    return store_into(macro_buffer_name(n));
}

Status store_procedure(bool f, int n)
{
    // With an argument no name is asked for: 5 stores into "[Macro 05]".
    if (f)
        return store_macro(f, n);
    const Reply name = prompt_reply("Procedure name: ", MAX_PROCEDURE_NAME_LENGTH);
    return name.status == TRUE ? store_into(procedure_buffer_name(name.text)) : name.status;
}

Status execute_procedure(bool, int n)
{
    const Reply name = prompt_reply("Execute procedure: ", MAX_BUFFER_NAME_LENGTH);
    if (name.status != TRUE)
        return name.status;
    return run_named_buffer(procedure_buffer_name(name.text), n, "No such procedure");
}

Status execute_buffer(bool, int n)
{
    // The name is taken as it stands, so "[Macro 07]" runs that macro.
    const Reply name = prompt_reply("Execute buffer: ", MAX_BUFFER_NAME_LENGTH);
    return name.status == TRUE ? run_named_buffer(name.text, n, "No such buffer") : name.status;
}

// Reading a file as commands would show it in a buffer, which restricted mode does not allow.
Status execute_file(bool, int n)
{
    // The startup file may execute other files even in restricted mode.
    if (restricted_mode && !running_startup_file)
        return refuse_when_restricted();
    const Reply name = prompt_file_name("File to execute: ", MAX_FILE_NAME_LENGTH);
    if (name.status != TRUE)
        return name.status;
    const std::optional<std::string> path = search_file_paths(name.text, Home::searched);
    if (!path)
        return FALSE;

    // The path is searched for once, but run_file reads the file anew each time, so a run sees
    // what an earlier one wrote to it.
    for (; n > 0; --n) {
        if (const Status status = run_file(*path); status != TRUE)
            return status;
    }
    return TRUE;
}

} // namespace vexel
