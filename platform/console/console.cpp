/*
 * Serves all calls from one static object that holds the writers for output and errors and the
 * reader for input. print_values and put_char write first and then check for a lost output, which
 * ends the program. Number input peeks at each character, takes it if it fits, and converts the
 * gathered text at the end.
 */
#include "platform/console/console.h"

#include "platform/console/stream.h"
#include "platform/console/text.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace console {
namespace {

constexpr int STATUS_OUTPUT_LOST = 4;

struct StandardStreams {
    Writer output{STDOUT_FILENO, Mode::text};
    Writer errors{STDERR_FILENO, Mode::text};
    Reader input{STDIN_FILENO, Mode::text, &output};

    // Runs after main has returned, to deliver what is still buffered. The flush may be what
    // fails, so the check follows it.
    ~StandardStreams()
    {
        output.flush();
        end_if_output_is_lost();
    }

    // This is what ends the endless programs when SIGPIPE does not.
    void end_if_output_is_lost()
    {
        if (output.error() == 0)
            return;
        if (output.error() != EPIPE && output.error() != EBADF) {
            errors.write("Fehler\n");
            errors.flush();
        }
        // _Exit runs no static destructors. std::exit would be undefined behaviour when this is
        // reached from the destructor of streams.
        std::_Exit(STATUS_OUTPUT_LOST);
    }
};

StandardStreams streams;

bool next_is_one_of(std::string_view characters)
{
    // The end is ruled out before the cast, which could turn it into one of the characters.
    const Int next = streams.input.peek();
    return next != END_OF_INPUT &&
           characters.find(static_cast<char>(next)) != std::string_view::npos;
}

void skip_white_space()
{
    while (next_is_one_of(" \t\r\n"))
        read_char();
}

// Moves the next character to the end of the text if it is one of those given.
bool take_one_of(std::string_view characters, std::string& text)
{
    if (!next_is_one_of(characters))
        return false;
    text += static_cast<char>(read_char());
    return true;
}

bool take_digits(std::string& text)
{
    bool found = false;
    while (take_one_of("0123456789", text))
        found = true;
    return found;
}

} // namespace

void use_binary_streams()
{
    streams.input.set_mode(Mode::binary);
    streams.output.set_mode(Mode::binary);
    streams.errors.set_mode(Mode::binary);
}

void print_values(std::string_view format, std::initializer_list<Value> values)
{
    write_formatted(streams.output, format, values);
    streams.end_if_output_is_lost();
}

void print_error_values(std::string_view format, std::initializer_list<Value> values)
{
    streams.output.flush(); // both may lead to the same place
    write_formatted(streams.errors, format, values);
    streams.errors.flush();
}

void put_char(int character)
{
    streams.output.put(static_cast<char>(character));
    streams.end_if_output_is_lost();
}

Int read_char()
{
    return streams.input.get();
}

bool read_line(std::span<char> buffer)
{
    // An empty line still has its line end to peek at, so it gives true and an empty text.
    if (streams.input.peek() == END_OF_INPUT)
        return false;

    std::size_t length = 0;
    for (Int next = read_char(); next != '\n' && next != END_OF_INPUT; next = read_char()) {
        // One place stays free for the NUL: a buffer of 20 keeps 19 characters. The surplus is
        // still read, so that the next call starts on a new line.
        if (length + 1 < buffer.size())
            buffer[length++] = static_cast<char>(next);
    }
    buffer[length] = '\0';
    return true;
}

void discard_rest_of_line()
{
    while (streams.input.is_within_line())
        read_char();
}

bool read_number(Int& number)
{
    skip_white_space();
    std::string text;
    take_one_of("+-", text);
    if (!take_digits(text))
        return false;
    number = to_int(text);
    return true;
}

bool read_number(double& number)
{
    skip_white_space();
    std::string text;
    take_one_of("+-", text);
    const bool has_whole_part = take_digits(text);
    // Digits are tried only behind a point. So "5." and ".5" are numbers, and a lone "." is not.
    const bool has_fraction = take_one_of(".", text) && take_digits(text);
    if (!has_whole_part && !has_fraction)
        return false;
    // The exponent may lack digits: for "2e" strtod converts the 2 and ignores the rest.
    if (take_one_of("eE", text)) {
        take_one_of("+-", text);
        take_digits(text);
    }
    // Unlike from_chars, strtod takes a '+' and gives infinity or zero beyond the range.
    number = std::strtod(text.c_str(), nullptr);
    return true;
}

bool input_failed()
{
    return streams.input.failed();
}

} // namespace console
