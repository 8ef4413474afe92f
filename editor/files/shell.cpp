#include "editor/files/shell.h"

#include "editor/files/buffer_names.h"
#include "editor/files/reading.h"
#include "editor/files/writing.h"
#include "editor/input/keyboard.h"
#include "editor/input/prompt.h"
#include "editor/screen/display.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"
#include "editor/text/file_tie.h"
#include "editor/windows/buffer_commands.h"
#include "editor/windows/window_commands.h"
#include "platform/dos.h"

#include <utility>

namespace vexel {
namespace {

namespace dos = platform::dos;

constexpr std::size_t MAX_COMMAND_LENGTH = 255;
constexpr std::string_view PIPE_BUFFER = "command";

void take_screen_back()
{
    forget_cursor_position();
    screen_needs_redraw = true;
}

bool run(std::string_view line, const dos::Redirection& redirection = {})
{
    const bool succeeded = dos::run_command(line, redirection);
    take_screen_back();
    return succeeded;
}

bool was_made(std::string_view name)
{
    return dos::open(name, platform::Access::read) != nullptr;
}

bool drop_old_pipe_buffer()
{
    EDITBUFFER* old = lookup_buffer(PIPE_BUFFER);
    if (!old || is_spared(*old))
        return true;
    if (old->window_count > 0)
        delete_other_windows(false, 1);
    return destroy_buffer(*old) == TRUE;
}

// The buffer goes on standing for its own file, with that file's line ends.
Status replace_text_by(const std::string& name)
{
    const BufferHandle handle(*active_buffer);
    FileTie lent = active_buffer->file;

    const Status status =
        read_file_into_buffer(*active_buffer, name, {.source = Source::program_output});
    if (EDITBUFFER* buffer = handle.get()) {
        put_back_lent_file(*buffer, std::move(lent));
        if (status == TRUE)
            buffer->buffer_flags |= BUF_CHANGED;
    }
    return status;
}

} // namespace

Status i_shell(bool, int)
{
    dos::run_interactive_shell();
    take_screen_back();
    return TRUE;
}

Status shell_command(bool, int)
{
    const Reply line = prompt_reply("!", MAX_COMMAND_LENGTH);
    if (line.status != TRUE)
        return line.status;

    run(line.text);
    if (!executing_command_line) {
        message_put_string("\r\n\n[End]");
        read_folded_key();
    }
    return TRUE;
}

Status pipe_command(bool, int)
{
    const Reply line = prompt_reply("@", MAX_COMMAND_LENGTH);
    if (line.status != TRUE)
        return line.status;
    if (!drop_old_pipe_buffer())
        return FALSE;

    const dos::PrivateDirectory directory(dos::environment("TMP").value_or(""));
    if (!directory.exists())
        return FALSE;
    const std::string pipe_file_name = directory.file(PIPE_BUFFER);
    run(line.text, {.input = {}, .output = pipe_file_name});

    if (!was_made(pipe_file_name) || split_current_window(false, 1) != TRUE)
        return FALSE;
    return view_file_buffer(pipe_file_name, {.source = Source::program_output}).status;
}

Status filter_buffer(bool, int)
{
    const Reply line = prompt_reply("#", MAX_COMMAND_LENGTH);
    if (line.status != TRUE)
        return line.status;

    // A filter can do nothing with enciphered text, and the plain text must not reach the disk.
    const dos::PrivateDirectory directory("");
    const dos::Redirection files{directory.file("fltinp"), directory.file("fltout")};
    if (in_mode(CRYPT) || !directory.exists() ||
        write_buffer_to_file(*active_buffer, files.input, LineEnd::lf).status != TRUE)
        return fail("[Cannot write filter file]");

    // The output of a filter that failed may stop anywhere.
    const bool usable = run(line.text, files) && was_made(files.output);
    const Status status = usable ? replace_text_by(files.output) : FALSE;
    if (status == ABORTED)
        erase_message_line();
    return status == FALSE ? fail("[Execution failed]") : status;
}

} // namespace vexel
