// The records, key codes and flags that every folder of the editor shares.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexel {

constexpr std::string_view PROGRAM_NAME = "Vexelquill";
constexpr std::string_view VERSION = "3.9";

enum class Status : std::uint8_t { FALSE, TRUE, ABORTED };
using enum Status;

constexpr Status status_of(bool succeeded)
{
    return succeeded ? TRUE : FALSE;
}

// Every command: `f` tells whether it was given a numeric argument, `n` is that argument or 1.
using Command = Status (*)(bool f, int n);

// The numbers that a user types or computes have 16 bits, and wrap around.
using Int16 = std::int16_t;

constexpr Int16 wrap16(std::integral auto value)
{
    return static_cast<Int16>(value);
}

// The most characters that a value (a token, a variable's contents, most replies) and a buffer's
// name hold. A longer one is cut there.
constexpr std::size_t MAX_VALUE_LENGTH = 127;
constexpr std::size_t MAX_BUFFER_NAME_LENGTH = 15;

// The low byte is a character or a scan code. A control character c is KEY_CTRL | (c + 0x40).
using KeyCode = int;
constexpr KeyCode KEY_CTRL = 0x100;
constexpr KeyCode KEY_META = 0x200;
constexpr KeyCode KEY_CTLX = 0x400;
constexpr KeyCode KEY_FN = 0x800;

// Keys that the editor presses itself, so that what is bound to them extends it.
constexpr KeyCode LOOP_HOOK_KEY = KEY_META | KEY_FN | 'C';
constexpr KeyCode READ_HOOK_KEY = KEY_META | KEY_FN | 'R';
constexpr KeyCode WRAP_HOOK_KEY = KEY_META | KEY_FN | 'W';

using Flags = unsigned;

// What one command leaves for the next.
constexpr Flags CMD_LINE_MOTION = 0x01;
constexpr Flags CMD_KILL = 0x02;

constexpr Flags BUF_INVISIBLE = 0x01;
constexpr Flags BUF_CHANGED = 0x02;

// What the display has to do for a window.
constexpr Flags UPD_REFRAME = 0x01;
constexpr Flags UPD_DOT_MOVED = 0x02;
constexpr Flags UPD_LINE_EDITED = 0x04;
constexpr Flags UPD_EVERY_ROW = 0x08;
constexpr Flags UPD_MODE_LINE = 0x10;
constexpr Flags UPD_COLOURS = 0x20;

constexpr Flags WRAP = 0x001;
constexpr Flags CMODE = 0x002;
constexpr Flags SPELL = 0x004;
constexpr Flags EXACT = 0x008;
constexpr Flags VIEW = 0x010;
constexpr Flags OVER = 0x020;
constexpr Flags MAGIC = 0x040;
constexpr Flags CRYPT = 0x080;
constexpr Flags ASAVE = 0x100;

struct Mode {
    std::string_view name;
    Flags bit;
    char letter;
};

constexpr Mode MODES[] = {
    {"WRAP", WRAP, 'W'},   {"CMODE", CMODE, 'C'}, {"SPELL", SPELL, 'S'},
    {"EXACT", EXACT, 'E'}, {"VIEW", VIEW, 'V'},   {"OVER", OVER, 'O'},
    {"MAGIC", MAGIC, 'M'}, {"CRYPT", CRYPT, 'Y'}, {"ASAVE", ASAVE, 'A'},
};

enum Colour : std::uint8_t { BLACK, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE };

enum class Direction : std::uint8_t { FORWARD, REVERSE };
using enum Direction;

constexpr int MAX_LINE_LENGTH = 32767;

// One line, without its line end; the characters follow the record in memory. A buffer's lines
// form a ring through a header line, which holds no text and stands for the end of the buffer.
struct TEXTLINE {
    TEXTLINE* next_line;
    TEXTLINE* prev_line;
    std::uint16_t line_size; // room for characters
    std::uint16_t line_used;
    bool is_header;

    char* line_text() { return reinterpret_cast<char*>(this + 1); }
    std::string_view text() const { return {reinterpret_cast<const char*>(this + 1), line_used}; }
};

// Any change of text may replace the line. Only dots, marks and a PinnedPosition follow it.
struct Position {
    TEXTLINE* line = nullptr; // null in a mark that is not set
    int offset = 0;

    bool operator==(const Position&) const = default;
};

enum class LineEnd : std::uint8_t { cr_lf, lf };

// Whose file a buffer was made for: the user's, or one of the editor's own. The buffer list is the
// editor's own as well, though it stands for no file.
enum class Owner : std::uint8_t { user, command_file, help, listing };

// Whose file a buffer holds, and how it goes back to disk. Only the operations of
// text/file_tie.h change it.
struct FileTie {
    std::string name;          // empty while the buffer stands for no file
    Owner owner = Owner::user; // set by the read that brought its file
    LineEnd line_end = LineEnd::cr_lf;
    bool read_in = true; // false until a file named on the command line is first shown
    bool from_command_line = false;
    unsigned reads_begun = 0; // tells a read that its hook has read into the buffer too
};

struct EDITBUFFER {
    EDITBUFFER* next_buffer = nullptr;
    Position saved_dot; // these two mean nothing while a window shows the buffer
    Position saved_mark;
    TEXTLINE* header_line = nullptr;
    int window_count = 0;
    Flags buffer_flags = 0;
    Flags buffer_modes = 0;
    FileTie file;
    std::string buffer_name;
    std::string cipher_key;   // enciphered with itself
    std::uint64_t serial = 0; // never given to another buffer, as its address may be

    TEXTLINE* first_line() const { return header_line->next_line; }
};

struct WINDOW {
    WINDOW* next_window = nullptr; // the one below
    EDITBUFFER* window_buffer = nullptr;
    TEXTLINE* top_line = nullptr;
    Position dot;
    Position mark;
    int top_row = 0;
    int text_rows = 0;   // the mode line is on the row below them
    int reframe_row = 0; // for dot: from the top if positive, the bottom if negative, else halfway
    Flags update_flags = 0;
    Colour foreground_colour = WHITE;
    Colour background_colour = BLACK;
};

} // namespace vexel
