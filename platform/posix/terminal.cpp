#include "platform/posix/terminal.h"

#include "platform/posix/descriptor.h"
#include "platform/posix/signal_hold.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace platform::posix::terminal {
namespace {

// Our screen is the alternate one, without wrapping at the right edge. With it, xterm's Alt sends
// ESC (mode 1036, saved and restored).
constexpr std::string_view ENTER_SCREEN = "\x1B[?1049h\x1B[?7l\x1B[?1036s\x1B[?1036h";

// The new row at the bottom is for a terminal that has no alternate screen to leave.
constexpr std::string_view LEAVE_SCREEN = "\x1B[?1036r\x1B[m\x1B[?7h\x1B[999H\r\n\x1B[?1049l";

int screen = -1;
bool keyboard = false;
termios users_modes;
volatile std::sig_atomic_t keyboard_taken = false;
volatile std::sig_atomic_t screen_taken = false;
volatile std::sig_atomic_t line_unfinished = false;

// A descriptor that writes to the same terminal, or -1. "</dev/tty" opens one for reading only.
int for_writing(int descriptor)
{
    if ((fcntl(descriptor, F_GETFL) & O_ACCMODE) != O_RDONLY)
        return descriptor;
    const char* name = ttyname(descriptor);
    return name ? open_file(name, O_WRONLY | O_NOCTTY) : -1;
}

void finish_line()
{
    if (line_unfinished)
        print("\r\n");
}

} // namespace

void open()
{
    keyboard = isatty(STDIN_FILENO) != 0;
    if (isatty(STDOUT_FILENO))
        screen = STDOUT_FILENO;
    else if (keyboard)
        screen = for_writing(STDIN_FILENO);
    take_keyboard(Modes::from_the_user);
}

bool has_keyboard()
{
    return keyboard;
}

bool has_screen()
{
    if (screen < 0)
        return false;
    const pid_t foreground = tcgetpgrp(screen); // it fails on a terminal that does not control us
    return foreground <= 0 || foreground == getpgrp();
}

std::optional<Size> size()
{
    winsize window{};
    if (screen < 0 || ioctl(screen, TIOCGWINSZ, &window) != 0 || !window.ws_row || !window.ws_col)
        return std::nullopt;
    return Size{window.ws_row, window.ws_col};
}

void take_keyboard(Modes modes)
{
    // Draining changes nothing, but job control lets it return only in the foreground.
    if (!keyboard || tcdrain(STDIN_FILENO) != 0)
        return;
    const SignalHold hold;
    if (modes == Modes::from_the_user)
        tcgetattr(STDIN_FILENO, &users_modes);
    termios raw = users_modes;
    raw.c_iflag &= ~(BRKINT | ICRNL | IGNCR | INLCR | ISTRIP | IXON | PARMRK);
    raw.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    keyboard_taken = true;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

bool take_screen()
{
    if (screen_taken)
        return false;
    finish_line();
    screen_taken = true;
    send(ENTER_SCREEN);
    return true;
}

// With signals held this works from the background too, where a parent that stopped first puts us.
// The modes go first, so that what is typed once the user's screen is up reaches a program as
// typed.
bool give_back()
{
    const SignalHold hold;
    const bool had_keyboard = keyboard_taken;
    if (had_keyboard)
        tcsetattr(STDIN_FILENO, TCSANOW, &users_modes);
    finish_line();
    if (screen_taken)
        write_all(screen, LEAVE_SCREEN);
    screen_taken = false;
    keyboard_taken = false;
    return had_keyboard;
}

void send(std::string_view bytes)
{
    if (has_screen())
        write_all(screen, bytes);
}

void print(std::string_view text)
{
    line_unfinished = !text.ends_with('\n');
    send(text);
}

} // namespace platform::posix::terminal
