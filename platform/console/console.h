// Standard input, output and error as the PC's C library gave them to the programs.
#pragma once

#include "platform/console/format.h"
#include "platform/console/types.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

namespace console {

// The three streams are text streams unless the program begins with this.
void use_binary_streams();

// Output that cannot be delivered ends the program with status 4: quietly when standard output
// has been closed, and otherwise with "Fehler" on standard error. When a pipe has lost its reader,
// SIGPIPE comes first, unless it is ignored.
void print_values(std::string_view format, std::initializer_list<Value> values);
void print_error_values(std::string_view format, std::initializer_list<Value> values);
void put_char(int character);

template <class... Types>
void print(Format<std::type_identity_t<Types>...> format, const Types&... values)
{
    print_values(format.text, {to_value(values)...});
}

template <class... Types>
void print_error(Format<std::type_identity_t<Types>...> format, const Types&... values)
{
    print_error_values(format.text, {to_value(values)...});
}

// The next byte, or END_OF_INPUT.
Int read_char();

// Stores as much of the next line as fits before a NUL, and drops the rest with the line end.
// At the end of the input it gives false and leaves the buffer alone.
bool read_line(std::span<char> buffer);

// Drops what is left of a line that has been begun, with its line end.
void discard_rest_of_line();

// Each skips blanks and line ends, and stops before the first character that cannot continue a
// decimal number. Without a number it gives false and leaves the variable alone.
bool read_number(Int& number); // modulo 65536
bool read_number(double& number);

// Stops at the first number that cannot be read.
template <class... Numbers>
bool read_numbers(Numbers&... numbers)
{
    return (read_number(numbers) && ...);
}

// Whether it was an error that ended the input.
bool input_failed();

} // namespace console
