// The state that the whole editor shares.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

extern EDITBUFFER* buffer_list_head; // in name order, except after a rename
extern WINDOW* window_list_head;     // from the top of the screen down
extern WINDOW* active_window;
extern EDITBUFFER* active_buffer; // always the active window's

extern Flags current_command_flags;
extern Flags previous_command_flags;

extern Flags global_modes;
extern Colour global_foreground;
extern Colour global_background;
extern int fill_limit;

extern bool executing_command_line; // replies come from command text, not the keyboard
extern bool running_startup_file;
extern bool restricted_mode;

// Lets a test look in: called, when set, before each key and each line of a script.
extern void (*step_observer)();

inline Position& dot()
{
    return active_window->dot;
}

inline bool in_mode(Flags mode)
{
    return (active_buffer->buffer_modes & mode) != 0;
}

// A range over records that are linked through the member `Next`.
template <class Record, Record* Record::*Next>
struct Chain {
    struct Iterator {
        Record* record;

        Record& operator*() const { return *record; }
        void operator++() { record = record->*Next; }
        bool operator==(const Iterator&) const = default;
    };

    Record* first;
    Record* stop = nullptr;

    Iterator begin() const { return {first}; }
    Iterator end() const { return {stop}; }
};

inline auto all_buffers()
{
    return Chain<EDITBUFFER, &EDITBUFFER::next_buffer>{buffer_list_head};
}

inline auto all_windows()
{
    return Chain<WINDOW, &WINDOW::next_window>{window_list_head};
}

inline auto lines_of(TEXTLINE* header_line)
{
    return Chain<TEXTLINE, &TEXTLINE::next_line>{header_line->next_line, header_line};
}

inline auto lines_of(const EDITBUFFER& buffer)
{
    return lines_of(buffer.header_line);
}

} // namespace vexel
