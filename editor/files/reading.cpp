#include "editor/files/reading.h"

#include "editor/files/buffer_names.h"
#include "editor/files/file_names.h"
#include "editor/files/text_file.h"
#include "editor/input/prompt.h"
#include "editor/registry/bindings.h"
#include "editor/registry/hooks.h"
#include "editor/registry/nesting.h"
#include "editor/screen/message_line.h"
#include "editor/text/editing.h"
#include "editor/text/file_tie.h"
#include "editor/text/line.h"
#include "editor/text/position.h"
#include "editor/text/window.h"
#include "editor/windows/buffer_commands.h"
#include "platform/dos.h"

namespace vexel {
namespace {

bool file_may_exist(std::string_view name)
{
    return platform::dos::file_kind(name) != platform::FileKind::none;
}

// Links the file's lines in front of `successor` and sums them up. False after an error.
bool read_lines(TextReader& reader, TEXTLINE* successor, std::string_view verb)
{
    long long count = 0;
    bool wrapped = false;
    bool unfinished = false;
    for (;;) {
        const auto [status, text] = reader.read_file_line();
        if (status == FILE_END)
            break;
        if (status == FILE_ERROR)
            return false;
        if (!add_line_before(successor, text)) {
            show_lasting_message(take_unseen_message());
            return false;
        }
        count += status != FILE_LONG_LINE;
        wrapped |= status == FILE_LONG_LINE;
        unfinished = status == FILE_PARTIAL_LAST_LINE;
    }

    const bool cut = reader.has_text_after_end_mark();
    const std::string summary =
        format_message("[%s%s%s%s %d line%s]", cut ? "Text after Ctrl-Z not read, " : "",
                       wrapped ? "Long lines wrapped, " : "",
                       unfinished ? "Funny line at EOF, " : "", verb, count, count > 1 ? "s" : "");
    if (cut || wrapped)
        show_lasting_message(summary);
    else
        show_message(summary);
    return true;
}

// Commands work on the active window's buffer, so the hook needs the buffer being read shown
// there. If it is not, the window is lent to it and then put back as it was. False when the hook
// ran without end.
bool run_read_hook(EDITBUFFER& buffer)
{
    if (&buffer == active_buffer || key_to_handler(READ_HOOK_KEY) == nop)
        return run_hook(READ_HOOK_KEY);
    const BufferHandle owner(*active_buffer);
    const PinnedPosition top({active_window->top_line, 0});
    const PinnedPosition owners_dot(dot());
    const PinnedPosition mark(active_window->mark);

    const BufferHandle borrower(buffer);
    switch_window_to(*active_window, buffer);
    const bool ended = run_hook(READ_HOOK_KEY);

    if (EDITBUFFER* returning = owner.get(); returning && active_buffer == borrower.get()) {
        switch_window_to(*active_window, *returning);
        active_window->top_line = top.position.line;
        dot() = owners_dot.position;
        active_window->mark = mark.position;
    }
    return ended;
}

// What a read left in the buffer: whether it holds less than the file, if it is meant to hold it.
struct Filled {
    Status status;
    bool short_of_file;
};

// The part of a read that comes after the hook, which may have changed the modes or the key.
Filled fill_buffer(EDITBUFFER& buffer, std::string_view name, Source source)
{
    if (const Status key = require_key(buffer); key != TRUE)
        return {key, true};

    TextReader reader(source);
    const FileStatus opened = reader.open_file_for_read(name);
    bool complete = false;
    if (opened == FILE_NOT_FOUND) {
        message_printf("[New file]");
    } else if (opened == FILE_OK) {
        message_printf("[Reading file]");
        reader.decipher_with(prepare_file_cipher(buffer));
        complete = read_lines(reader, buffer.header_line, "Read");
    }
    end_read(buffer, reader.line_end());
    return {status_of(complete), !complete || reader.has_text_after_end_mark()};
}

// The emptied buffer takes the file's name, and whose file it is, before the hook runs. Returns
// which read this is: the hook may begin another.
unsigned name_after_file(EDITBUFFER& buffer, const std::string& name, Owner owner)
{
    buffer.buffer_flags &= ~BUF_INVISIBLE;
    return begin_read(buffer, name, owner);
}

Filled replace_text_by_file(EDITBUFFER& buffer, const std::string& name, FileOrigin origin)
{
    if (const Status key = require_key(buffer); key != TRUE) {
        const bool meant_for_file =
            buffer.file.name == name || buffer.buffer_name == buffer_name_from_file(name);
        return {key, meant_for_file && buffer.first_line()->is_header};
    }
    if (const Status answer = discard_buffer_text(buffer); answer != TRUE)
        return {answer, false};

    const BufferHandle handle(buffer);
    const unsigned this_read = name_after_file(buffer, name, origin.owner);
    const bool hook_ended = run_read_hook(buffer);
    if (!handle.get())
        return {FALSE, false};
    // A hook that read into the buffer as well leaves nothing of that read: it starts again.
    if (buffer.file.reads_begun != this_read) {
        clear_buffer(buffer);
        name_after_file(buffer, name, origin.owner);
    }

    const Filled filled = fill_buffer(buffer, name, origin.source);
    if (filled.status == TRUE && !hook_ended) // the summary must not hide a hook without end
        say_nested_too_deeply();
    buffer.saved_dot = {buffer.first_line(), 0};
    rewind_windows_on(buffer);
    return filled;
}

Status insert_file_at_dot(std::string_view name)
{
    TextReader reader;
    if (const FileStatus opened = reader.open_file_for_read(name); opened != FILE_OK)
        return opened == FILE_NOT_FOUND ? fail("[No such file]") : FALSE;
    message_printf("[Inserting file]");
    if (const Status key = require_key(*active_buffer); key != TRUE)
        return key;
    reader.decipher_with(prepare_file_cipher(*active_buffer));

    const TEXTLINE* line_before = dot().line->prev_line;
    const bool complete = read_lines(reader, dot().line, "Inserted");
    if (!complete && line_before->next_line == dot().line)
        return FALSE;

    active_window->mark = {line_before->next_line, 0};
    dot().offset = 0;
    if (active_window->top_line->is_header) // or the window would show none of the new text
        active_window->update_flags |= UPD_REFRAME;
    active_buffer->buffer_flags &= ~BUF_INVISIBLE;
    mark_buffer_changed(UPD_EVERY_ROW);
    return status_of(complete);
}

// Names typed in capitals, as DOS allowed, still find their lower-case files.
std::string name_meant_by(const std::string& typed)
{
    const std::string lowered = lower_case(typed);
    if (buffer_holding(typed) || file_may_exist(typed))
        return typed;
    return buffer_holding(lowered) || exists(platform::dos::file_kind(lowered)) ? lowered : typed;
}

// An empty reply takes over the buffer that has the file's own name. Nothing after an abort.
std::optional<std::string> choose_buffer_name(std::string_view file_name)
{
    std::string name = buffer_name_from_file(file_name);
    while (lookup_buffer(name)) {
        const Reply reply = prompt_reply("Buffer name: ", MAX_BUFFER_NAME_LENGTH);
        if (reply.status == ABORTED)
            return std::nullopt;
        if (reply.text.empty())
            return buffer_name_to_take_over(file_name);
        name = reply.text;
    }
    return name;
}

} // namespace

Visit select_file_buffer(const std::string& name, FileOrigin origin)
{
    if (EDITBUFFER* holder = buffer_holding(name)) {
        const BufferHandle handle(*holder);
        show_buffer_in_window(*holder);
        message_printf("[Old buffer]");
        return {TRUE, handle};
    }

    // The editor's own file takes a free name; a buffer of the user's may have the file's.
    const std::optional<std::string> buffer_name =
        origin.owner == Owner::user ? choose_buffer_name(name)
                                    : make_unique_buffer_name(buffer_name_from_file(name));
    if (!buffer_name)
        return {ABORTED, {}};
    EDITBUFFER* buffer = lookup_or_make_buffer(*buffer_name);
    if (!buffer)
        return {fail("Cannot create buffer"), {}};

    const BufferHandle handle(*buffer);
    switch_window_to(*active_window, *buffer);
    rewind_window(*active_window);
    return {read_file_into_buffer(*buffer, name, origin), handle};
}

Status read_file_into_buffer(EDITBUFFER& buffer, std::string_view file_name, FileOrigin origin)
{
    const std::string name(file_name); // it may be a buffer's own, which the hook can change
    const BufferHandle handle(buffer);
    const Filled filled = replace_text_by_file(buffer, name, origin);
    if (EDITBUFFER* read = handle.get()) {
        // It may stand for a file it lacks: one it fell short of, or one that waits to be read.
        if ((filled.short_of_file && file_may_exist(name)) ||
            (!read->file.read_in && file_may_exist(read->file.name))) {
            read->buffer_modes |= VIEW;
            flag_windows_on(*read, UPD_MODE_LINE);
        }
    }
    return filled.status;
}

Visit view_file_buffer(const std::string& name, FileOrigin origin)
{
    const Visit visit = select_file_buffer(name, origin);
    if (EDITBUFFER* buffer = visit.buffer.get(); buffer && visit.status == TRUE) {
        buffer->buffer_modes |= VIEW;
        mark_all_mode_lines();
    }
    return visit;
}

Status read_file(bool, int)
{
    const Reply name = prompt_file_name("Read file: ");
    return name.status == TRUE ? read_file_into_buffer(*active_buffer, name.text) : name.status;
}

Status insert_file(bool, int)
{
    const Reply name = prompt_file_name("Insert file: ");
    return name.status == TRUE ? insert_file_at_dot(name.text) : name.status;
}

Status find_file(bool, int)
{
    const Reply name = prompt_file_name("Find file: ");
    return name.status == TRUE ? select_file_buffer(name_meant_by(name.text)).status : name.status;
}

Status view_file(bool, int)
{
    const Reply name = prompt_file_name("View file: ");
    return name.status == TRUE ? view_file_buffer(name_meant_by(name.text)).status : name.status;
}

} // namespace vexel
