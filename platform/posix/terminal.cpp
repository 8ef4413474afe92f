#include "platform/posix/terminal.h"

#include "platform/posix/descriptor.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace platform::posix::terminal {
namespace {

// Our screen is the alternate one, without wrapping at the right edge.
constexpr std::string_view ENTER_SCREEN = "\x1B[?1049h\x1B[?7l";
constexpr std::string_view LEAVE_SCREEN = "\x1B[m\x1B[?7h\x1B[?1049l";

int screen = -1;
bool keyboard = false;
termios users_modes;
volatile std::sig_atomic_t keyboard_taken = false;
volatile std::sig_atomic_t screen_taken = false;

} // namespace

void open()
{
    keyboard = tcgetattr(STDIN_FILENO, &users_modes) == 0;
    if (isatty(STDOUT_FILENO))
        screen = STDOUT_FILENO;
    else if (keyboard)
        screen = STDIN_FILENO;
    take_keyboard();
}

bool has_keyboard()
{
    return keyboard;
}

bool has_screen()
{
    return screen >= 0;
}

std::optional<Size> size()
{
    winsize window{};
    if (!has_screen() || ioctl(screen, TIOCGWINSZ, &window) != 0 || !window.ws_row ||
        !window.ws_col)
        return std::nullopt;
    return Size{window.ws_row, window.ws_col};
}

void take_keyboard()
{
    if (!keyboard)
        return;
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
    screen_taken = true;
    send(ENTER_SCREEN);
    return true;
}

void give_back()
{
    if (screen_taken)
        send(LEAVE_SCREEN);
    if (keyboard_taken)
        tcsetattr(STDIN_FILENO, TCSANOW, &users_modes);
    screen_taken = false;
    keyboard_taken = false;
}

void send(std::string_view bytes)
{
    if (has_screen())
        write_all(screen, bytes);
}

} // namespace platform::posix::terminal
