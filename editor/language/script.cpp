/*
 * Executes the lines of a buffer as a script of directives, commands, comments and labels.
 * run_buffer makes a Run, which copies the lines, pairs the loop lines with their ends and then
 * walks the copy; the pairs point into the copy, so that order is fixed. Execution goes on with
 * the line after line_, so a jump only has to set line_. While storing_buffer is set, lines are
 * added to that buffer instead of being executed. That state belongs to no single run and lasts
 * until "!endm" or an error in storing.
 */
#include "editor/language/script.h"

#include "editor/language/arguments.h"
#include "editor/language/command_line.h"
#include "editor/language/tokens.h"
#include "editor/language/trace.h"
#include "editor/language/values.h"
#include "editor/registry/nesting.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/text/buffer.h"
#include "editor/text/line.h"
#include "editor/text/position.h"
#include "editor/text/window.h"
#include "platform/heap.h"

#include <algorithm>
#include <optional>

namespace vexel {
namespace {

// Empty means that nothing is being stored. A handle whose buffer is gone still means storing, and
// store_line reports it.
std::optional<BufferHandle> storing_buffer;

const OnReset reset{restore(storing_buffer)};

enum class Directive : std::uint8_t {
    if_,
    else_,
    endif,
    goto_,
    return_,
    endm,
    while_,
    endwhile,
    break_,
    force
};

// In the order of Directive. A word that begins with a name is that directive.
constexpr std::string_view directive_names[] = {"!if",   "!else",  "!endif",    "!goto",  "!return",
                                                "!endm", "!while", "!endwhile", "!break", "!force"};

std::optional<Directive> directive_of(std::string_view text)
{
    // No name is the start of another one, so at most one can match and their order does not
    // matter here. "!iffy" counts as "!if".
    const auto* name = std::ranges::find_if(
        directive_names, [&](std::string_view candidate) { return text.starts_with(candidate); });
    if (name == std::end(directive_names))
        return std::nullopt;
    return static_cast<Directive>(name - directive_names);
}

Status store_line(std::string_view text)
{
    EDITBUFFER* buffer = storing_buffer->get();
    // A macro that is stored into itself would double at every run.
    if (!buffer || Nesting::is_running(*buffer)) {
        // Storing ends with the error. Otherwise the lines executed later, from other scripts too,
        // would run into it again.
        storing_buffer.reset();
        return fail("%s", buffer ? "Can not store into a running macro" : "No such buffer");
    }
    // The lines form a ring that is closed by the header line, so the place before the header is
    // the end of the text.
    if (!add_line_before(buffer->header_line, text))
        return fail("Out of memory while storing macro");
    flag_windows_on(*buffer, UPD_EVERY_ROW);
    return TRUE;
}

// A "!while" or "!break" line, and the "!endwhile" that closes its loop.
struct LOOPRECORD {
    TEXTLINE* begin;
    // Null until pair_loops() comes to the closing line.
    TEXTLINE* end;
    bool is_break;
    LOOPRECORD* next;
};

// The record itself moves, so nothing is allocated that could fail. The list it is taken from must
// not be empty.
void move_first(LOOPRECORD*& from, LOOPRECORD*& to)
{
    LOOPRECORD* record = std::exchange(from, from->next);
    record->next = std::exchange(to, record);
}

void free_loop_list(LOOPRECORD* list)
{
    // The exchange reads the next pointer before the record is destroyed.
    while (list)
        platform::heap::destroy(std::exchange(list, list->next));
}

// One run of a buffer, on its own copy of the lines.
class Run {
public:
    explicit Run(const EDITBUFFER& buffer) : source_(buffer), name_(buffer.buffer_name) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    ~Run()
    {
        // Both lists can hold records when pair_loops() stops at an error. The header is null when
        // even that could not be allocated.
        free_loop_list(open_loops_);
        free_loop_list(loops_);
        if (header_)
            release_ring(header_);
    }

    Status copy_lines(const EDITBUFFER& buffer);
    Status pair_loops();
    Status execute();

private:
    Status execute_line(std::string_view text);
    Status execute_directive(Directive directive, std::string_view text);
    void skip_directive(Directive directive);
    Status execute_command(std::string_view text);
    Status go_to_label(std::string_view label);
    void leave_loop();
    void repeat_loop();
    void point_at_current_line() const;

    auto loops() const { return Chain<LOOPRECORD, &LOOPRECORD::next>{loops_}; }

    // The script may delete the buffer it came from, so this is a handle, and the name is a copy
    // for messages.
    BufferHandle source_;
    std::string name_;
    TEXTLINE* header_ = nullptr;
    TEXTLINE* line_ = nullptr; // execution goes on with the line after it
    LOOPRECORD* open_loops_ = nullptr;
    LOOPRECORD* loops_ = nullptr;
    int skip_level_ = 0; // the "!if" blocks that are being skipped
};

Status Run::copy_lines(const EDITBUFFER& buffer)
{
    header_ = allocate_header_line();
    bool copied = header_ != nullptr;
    // After a failure no more lines are added; what was copied so far is released by the
    // destructor.
    for (const TEXTLINE& line : lines_of(buffer))
        copied = copied && add_line_before(header_, line.text());
    return copied ? TRUE : fail("%%Out of Memory during macro execution");
}

// The first letters of a directive are enough here.
Status Run::pair_loops()
{
    // open_loops_ is a stack with the innermost line first. For "!while", "!break", "!endwhile" it
    // holds the break and then the while; the last line moves both to loops_ and becomes the end
    // of both. The lines of an outer loop stay on the stack until their own "!endwhile".
    for (TEXTLINE& line : lines_of(header_)) {
        const std::string_view text = after_blanks(line.text());
        const bool is_break = text.starts_with("!br");
        if (is_break && !open_loops_)
            return fail("%%!BREAK outside of any !WHILE loop");

        if (is_break || text.starts_with("!wh")) {
            auto* record = platform::heap::create<LOOPRECORD>();
            if (!record)
                return fail("%%Out of memory during while scan");
            *record = {&line, nullptr, is_break, open_loops_};
            open_loops_ = record;
        } else if (text.starts_with("!endw")) {
            if (!open_loops_)
                return fail("%%!ENDWHILE with no preceding !WHILE in '%s'", name_);
            // A break is only put on top of an open loop, so the bottom record is a "!while" and
            // this stops before the list runs out.
            do {
                move_first(open_loops_, loops_);
                loops_->end = &line;
            } while (loops_->is_break);
        }
    }
    return open_loops_ ? fail("%%!WHILE with no matching !ENDWHILE in '%s'", name_) : TRUE;
}

Status Run::execute()
{
    // run_command_line makes the current flags the previous ones, so the first command of the
    // script sees the flags from before the command that started it.
    current_command_flags = previous_command_flags;
    // The step reads line_ again, so a directive that has moved it decides which line comes next.
    // Reaching the header ends the run.
    for (line_ = header_->next_line; line_ != header_; line_ = line_->next_line) {
        if (step_observer)
            step_observer();
        if (const Status status = execute_line(after_blanks(line_->text())); status != TRUE)
            return status;
    }
    return TRUE;
}

Status Run::execute_line(std::string_view text)
{
    if (text.empty() || text.starts_with(';'))
        return TRUE;
    if (macro_debug && !trace_and_wait(format_message("<<<%s:%d:%s>>>", name_, skip_level_, text)))
        return FALSE;

    std::optional<Directive> directive;
    // Names are checked before storing and skipping are looked at, so an unknown directive is an
    // error even in lines that would not be executed.
    if (text.starts_with('!')) {
        directive = directive_of(text);
        if (!directive)
            return fail("%%Unknown Directive");
    }

    // Tested before storing, or "!endm" would be stored like the other lines and storing would not
    // end.
    if (directive == Directive::endm)
        storing_buffer.reset();
    else if (storing_buffer)
        return store_line(text);
    else if (directive && skip_level_ > 0)
        skip_directive(*directive);
    else if (directive)
        return execute_directive(*directive,
                                 text.substr(std::min(text.find_first_of(BLANKS), text.size())));
    else if (skip_level_ == 0 && !text.starts_with('*'))
        return execute_command(text);
    return TRUE;
}

Status Run::execute_directive(Directive directive, std::string_view text)
{
    // The text starts at the blank after the directive's word, so the first token fetched is its
    // argument.
    const ScopedValue cursor(command_line_cursor, text);
    switch (directive) {
    case Directive::if_:
        // Directives come here only at level 0, so the level can be set instead of counted.
        skip_level_ = text_to_bool(fetch_argument_value()) ? 0 : 1;
        break;
    case Directive::else_:
        // An "!else" that is reached without skipping ends a part that was executed, so the part
        // after it is skipped.
        skip_level_ = 1;
        break;
    case Directive::goto_:
        return go_to_label(split_token());
    case Directive::return_:
        // The last line counts as done, so the next step reaches the header and the run ends with
        // TRUE.
        line_ = header_->prev_line;
        break;
    case Directive::while_:
        // The jump goes to the "!endwhile" line, and the step after it passes that line without
        // executing it.
        if (!text_to_bool(fetch_argument_value()))
            leave_loop();
        break;
    case Directive::endwhile:
        repeat_loop();
        break;
    case Directive::break_:
        leave_loop();
        break;
    case Directive::force:
        // The status is dropped, so a failing command does not stop the script. Once the command
        // has run, its outcome can still be read from previous_command_status.
        run_command_line(text);
        break;
    case Directive::endif:
    case Directive::endm:
        break;
    }
    return TRUE;
}

void Run::skip_directive(Directive directive)
{
    // Blocks inside a skipped one are counted. At level 2 an "!else" belongs to the inner block
    // and changes nothing; at level 1 it ends the skipping.
    if (directive == Directive::if_)
        ++skip_level_;
    else if (directive == Directive::endif || directive == Directive::endwhile)
        --skip_level_;
    else if (directive == Directive::else_ && skip_level_ == 1)
        skip_level_ = 0;
    else if (directive == Directive::while_)
        leave_loop();
}

Status Run::execute_command(std::string_view text)
{
    const Status status = run_command_line(text);
    // Shows where the script stopped, while line_ still stands on the failing line.
    if (status != TRUE)
        point_at_current_line();
    return status;
}

// Only a label at the very start of its line is a target, and the start of its name is enough.
Status Run::go_to_label(std::string_view label)
{
    // The search starts at the top whatever the current line is, and the first match wins: a jump
    // to "end" stops at "*end2" if that line comes before "*end".
    for (TEXTLINE& line : lines_of(header_)) {
        if (line.text().starts_with('*') && line.text().substr(1).starts_with(label)) {
            line_ = &line;
            return TRUE;
        }
    }
    return fail("%%No such label");
}

// pair_loops() has made a record for every line that comes to these two.
void Run::leave_loop()
{
    for (const LOOPRECORD& loop : loops()) {
        if (loop.begin == line_) {
            line_ = loop.end;
            return;
        }
    }
}

void Run::repeat_loop()
{
    for (const LOOPRECORD& loop : loops()) {
        // A "!break" has the same end as its "!while", so its record has to be passed over to find
        // the start of the loop.
        if (loop.end == line_ && !loop.is_break) {
            // One line before the "!while", so that the next step executes it and tests the
            // condition again. For a loop on the first line this is the header, which works as
            // well.
            line_ = loop.begin->prev_line;
            return;
        }
    }
}

void Run::point_at_current_line() const
{
    EDITBUFFER* buffer = source_.get();
    if (!buffer)
        return;
    // The copied lines have no link to those of the buffer, so the place is carried over as a
    // distance from the first line.
    const long long number = lines_between(header_->next_line, line_);
    buffer->saved_dot = {line_below(buffer->first_line(), number), 0};
    for (WINDOW& window : all_windows()) {
        if (window.window_buffer == buffer)
            window.dot = buffer->saved_dot;
    }
    flag_windows_on(*buffer, UPD_EVERY_ROW);
}

} // namespace

Status run_buffer(const EDITBUFFER& buffer)
{
    // Made before anything is copied, and with the buffer, so that store_line can tell that it is
    // running.
    const Nesting nesting(&buffer);
    Run run(buffer);
    if (nesting.refused() || run.copy_lines(buffer) != TRUE || run.pair_loops() != TRUE)
        return FALSE;
    return run.execute();
}

void start_storing(const EDITBUFFER& buffer)
{
    // A second call replaces the first target, so only one macro is stored at a time.
    storing_buffer = BufferHandle(buffer);
}

} // namespace vexel
