/*
 * Evaluates a call of a built-in function. The start of its name picks a row of FUNCTIONS, the
 * row's count says how many values to take from the command text, and its lambda turns them into
 * the result. Arguments and results are text, so numbers and truth values are converted on the way
 * in and out. An unknown name and a division by zero both give ERROR_VALUE instead of stopping the
 * command. The random seed is kept from one call to the next.
 */
#include "editor/language/functions.h"

#include "editor/input/key_names.h"
#include "editor/input/keyboard.h"
#include "editor/language/arguments.h"
#include "editor/language/tokens.h"
#include "editor/language/values.h"
#include "editor/numbers.h"
#include "editor/registry/bindings.h"
#include "editor/registry/command_registry.h"
#include "editor/scope.h"
#include "editor/state.h"
#include "platform/dos.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vexel {

Int16 random_seed = 0;

namespace {

const OnReset reset{restore(random_seed)};

struct Arguments {
    // Three is the largest count in FUNCTIONS; a function with more arguments needs a larger
    // array. Slots that are not filled stay empty.
    std::array<std::string, 3> text;

    int number(int index) const { return text_to_int(text[index]); }
    bool truth(int index) const { return text_to_bool(text[index]); }
};

std::string number(int value)
{
    // Results wrap to 16 bits: 32767 + 1 gives -32768.
    return int_to_text(wrap16(value));
}

std::string character(int code)
{
    // Only the low 8 bits are kept, so 256 counts as 0, and both give an empty text instead of one
    // that holds a zero byte.
    const auto c = static_cast<char>(code);
    return c == '\0' ? "" : std::string{c};
}

// Counted from 1. Whatever lies outside the text is left out.
std::string part_of(const std::string& text, int position, int length)
{
    // In "hello", position 2 with length 3 starts at index 1 and gives "ell". Position 0 is moved
    // to the start and position 9 to the end, where nothing is left; without the clamp substr
    // would throw.
    const std::size_t start = std::clamp(position - 1, 0, static_cast<int>(text.size()));
    // A negative length counts as 0. Converted to an unsigned size it would take the whole rest.
    return text.substr(start, std::max(length, 0));
}

// That of -32768 is itself.
Int16 absolute_value(int value)
{
    return wrap16(std::abs(value));
}

Int16 next_random()
{
    // From seed 0 the first draw is 10007. The next is 10007 * 1721 + 10007 = 17232054, which
    // wraps to -3914 and gives 3914.
    random_seed = absolute_value(wrap16(random_seed * 1721 + 10007));
    return random_seed;
}

std::string random_up_to(int limit)
{
    // Drawn before the limit is tested, so the seed moves on even for limit 0. With limit 10, a
    // draw of 10007 gives 7 + 1 = 8.
    const Int16 drawn = next_random();
    return limit == 0 ? ERROR_VALUE : number(drawn % limit + 1);
}

// Counted from 1; 0 when it is not there. Case matters as it does in a search.
std::string find_substring(const std::string& text, const std::string& part)
{
    const std::size_t index =
        in_mode(EXACT) ? text.find(part) : upper_case(text).find(upper_case(part));
    // When nothing is found the index is npos, which is above the size, so the result is 0. An
    // empty part is found at 1, but in an empty text it gives 0.
    return number(index < text.size() ? static_cast<int>(index) + 1 : 0);
}

std::string key_name_to_command_name(std::string_view key_name)
{
    const Command handler = key_to_handler(key_name_to_code(key_name));
    return std::string(handler ? handler_to_name(handler) : ERROR_VALUE);
}

// The name must be in lower case and at most three letters long to be found, and the count must
// cover each slot that the lambda reads.
struct Function {
    std::string_view name;
    int argument_count;
    std::string (*apply)(const Arguments&);
};

using A = const Arguments&;

// clang-format off
constexpr Function FUNCTIONS[] = {
    {"add", 2, [](A a) { return number(a.number(0) + a.number(1)); }},
    {"sub", 2, [](A a) { return number(a.number(0) - a.number(1)); }},
    {"tim", 2, [](A a) { return number(a.number(0) * a.number(1)); }},
    {"div", 2, [](A a) { return a.number(1) ? number(a.number(0) / a.number(1)) : ERROR_VALUE; }},
    {"mod", 2, [](A a) { return a.number(1) ? number(a.number(0) % a.number(1)) : ERROR_VALUE; }},
    {"neg", 1, [](A a) { return number(-a.number(0)); }},
    {"cat", 2, [](A a) { return a.text[0] + a.text[1]; }},
    {"lef", 2, [](A a) { return part_of(a.text[0], 1, a.number(1)); }},
    {"rig", 2, [](A a) { return part_of(a.text[0], a.number(1), MAX_VALUE_LENGTH); }},
    {"mid", 3, [](A a) { return part_of(a.text[0], a.number(1), a.number(2)); }},
    {"not", 1, [](A a) { return bool_to_text(!a.truth(0)); }},
    {"equ", 2, [](A a) { return bool_to_text(a.number(0) == a.number(1)); }},
    {"les", 2, [](A a) { return bool_to_text(a.number(0) < a.number(1)); }},
    {"gre", 2, [](A a) { return bool_to_text(a.number(0) > a.number(1)); }},
    {"seq", 2, [](A a) { return bool_to_text(a.text[0] == a.text[1]); }},
    {"sle", 2, [](A a) { return bool_to_text(a.text[0] < a.text[1]); }},
    {"sgr", 2, [](A a) { return bool_to_text(a.text[0] > a.text[1]); }},
    {"ind", 1, [](A a) { return evaluate_token(a.text[0]); }},
    {"and", 2, [](A a) { return bool_to_text(a.truth(0) && a.truth(1)); }},
    {"or",  2, [](A a) { return bool_to_text(a.truth(0) || a.truth(1)); }},
    {"len", 1, [](A a) { return int_to_text(std::ssize(a.text[0])); }},
    {"upp", 1, [](A a) { return upper_case(a.text[0]); }},
    {"low", 1, [](A a) { return lower_case(a.text[0]); }},
    {"tru", 1, [](A a) { return bool_to_text(a.number(0) == 42); }},
    {"asc", 1, [](A a) { return int_to_text(static_cast<std::int8_t>(a.text[0][0])); }},
    {"chr", 1, [](A a) { return character(a.number(0)); }},
    {"gtk", 0, [](A)   { return character(read_raw_key()); }},
    {"rnd", 1, [](A a) { return random_up_to(a.number(0)); }},
    {"abs", 1, [](A a) { return number(absolute_value(a.number(0))); }},
    {"sin", 2, [](A a) { return find_substring(a.text[0], a.text[1]); }},
    {"env", 1, [](A a) { return platform::dos::environment(a.text[0]).value_or(""); }},
    {"bin", 1, [](A a) { return key_name_to_command_name(a.text[0]); }},
};
// clang-format on

} // namespace

std::string evaluate_function_call(std::string_view name)
{
    // "Length" becomes "len" and is found; "order" becomes "ord", which is not "or".
    const std::string key = lower_case(std::string(name.substr(0, 3)));
    const auto* function = std::ranges::find(FUNCTIONS, key, &Function::name);
    // No argument has been taken yet, so the command text goes on right behind the name.
    if (function == std::end(FUNCTIONS))
        return ERROR_VALUE;

    Arguments arguments;
    // Each fetch moves the shared cursor on, so the values come in the order in which they are
    // written.
    for (int i = 0; i < function->argument_count; ++i)
        arguments.text[i] = fetch_argument_value();
    return function->apply(arguments);
}

} // namespace vexel
