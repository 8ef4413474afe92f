/*
 * Turns the text of a search into a sequence of elements, each an anchor or a set of character
 * codes. Plain text gives one element for each character. Magic text is eaten from the front of a
 * single view, which the small helpers shorten as they read, so the parsing loops end when it runs
 * out.
 */
#include "editor/search/pattern.h"

#include "editor/screen/message_line.h"
#include "editor/text/position.h"

#include <utility>

namespace vexel {
namespace {

void class_bit_set(PATTERNELEMENT& element, char c, bool exact)
{
    element.members.set(code_of(c));
    if (!exact)
        element.members.set(code_of(to_upper(c))).set(code_of(to_lower(c)));
}

PATTERNELEMENT literal(char c, bool exact)
{
    PATTERNELEMENT element;
    class_bit_set(element, c, exact);
    return element;
}

PATTERNELEMENT any_but_line_end()
{
    PATTERNELEMENT element = literal('\n', true);
    element.members.flip();
    return element;
}

// The text must not be empty; the callers see to that before they take.
char take(std::string_view& text)
{
    const char c = text.front();
    text.remove_prefix(1);
    return c;
}

bool skip(std::string_view& text, char c)
{
    const bool there = text.starts_with(c);
    text.remove_prefix(there ? 1 : 0);
    return there;
}

// A backslash makes the character after it literal, if there is one.
char take_literal(std::string_view& text)
{
    const char c = take(text);
    return c == '\\' && !text.empty() ? take(text) : c;
}

// Takes the class from just after its '[' to just after its ']'.
std::optional<PATTERNELEMENT> parse_char_class(std::string_view& text, bool exact)
{
    const bool negated = skip(text, '^');
    if (text.starts_with(']')) {
        message_printf("%%No characters in character class");
        return std::nullopt;
    }

    PATTERNELEMENT element;
    std::optional<char> previous;
    while (!text.empty() && text.front() != ']') {
        // A '-' makes a range only between two characters; first, or just before the ']', it
        // stands for itself. In "a-c" the 'a' is already set, so the loop adds 'b' and 'c'.
        if (previous && text.front() == '-' && text.size() > 1 && text[1] != ']') {
            take(text);
            const char high = take(text);
            for (int code = code_of(*previous) + 1; code <= code_of(high); ++code)
                class_bit_set(element, static_cast<char>(code), exact);
            previous = high;
        } else {
            previous = take_literal(text);
            class_bit_set(element, *previous, exact);
        }
    }
    if (!skip(text, ']')) {
        message_printf("%%Character class not ended");
        return std::nullopt;
    }
    // Flipped after the cases are folded, so without `exact` "[^a]" refuses 'A' too. Unlike '.',
    // it takes a line end, unless the class names one.
    if (negated)
        element.members.flip();
    return element;
}

} // namespace

Pattern compile_plain_pattern(std::string_view text, bool exact)
{
    Pattern pattern;
    for (const char c : text)
        pattern.push_back(literal(c, exact));
    return pattern;
}

std::optional<Pattern> compile_magic_pattern(std::string_view text, bool exact)
{
    Pattern pattern;
    if (skip(text, '^'))
        pattern.push_back({PAT_LINE_START, false, {}});

    bool may_repeat = false;
    while (!text.empty()) {
        if (text == "$") {
            pattern.push_back({PAT_LINE_END, false, {}});
            break;
        }
        // A '*' with nothing to repeat is a literal: at the start, after '^', or after another
        // closure. So "a***" is a closure of 'a', then a closure of '*'.
        if (std::exchange(may_repeat, true) && skip(text, '*')) {
            pattern.back().closure = true;
            may_repeat = false;
        } else if (skip(text, '.')) {
            pattern.push_back(any_but_line_end());
        } else if (skip(text, '[')) {
            const std::optional<PATTERNELEMENT> element = parse_char_class(text, exact);
            if (!element)
                return std::nullopt;
            pattern.push_back(*element);
        } else {
            const char c = take_literal(text);
            pattern.push_back(literal(c, exact));
            // A closure stays within its line, so a '*' after a newline is a literal.
            may_repeat = c != '\n';
        }
    }
    return pattern;
}

bool anchor_holds(PatternKind anchor, Position at)
{
    return !at_buffer_end(at) && (anchor == PAT_LINE_START ? at.offset == 0 : at_line_end(at));
}

} // namespace vexel
