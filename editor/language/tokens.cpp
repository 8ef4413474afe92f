/*
 * Cuts command text into tokens and turns a token into its value, chosen by its first character.
 * split_token takes from the shared cursor and moves it on, while evaluate_token works on a token
 * already taken. The two call each other's work only through value_of, where a prompt or a buffer
 * name is itself a token to evaluate, so evaluate_token bounds the depth. A failure is the plain
 * text ERROR_VALUE, with no separate status.
 */
#include "editor/language/tokens.h"

#include "editor/input/prompt.h"
#include "editor/language/functions.h"
#include "editor/language/values.h"
#include "editor/language/variables.h"
#include "editor/registry/nesting.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/text/buffer.h"
#include "editor/text/position.h"
#include "editor/text/window.h"

namespace vexel {

// A view and not a copy, so the text behind it must last while tokens are still taken from it.
std::string_view command_line_cursor;

namespace {

constexpr int MAX_EVALUATION_DEPTH = 256;

int evaluation_depth = 0;
bool too_deep = false; // spoils the whole expression, not only its innermost part

char unescaped(char c)
{
    // The two strings pair up by position and must stay equally long. A character not listed
    // stands for itself, so "~~" gives a tilde.
    constexpr std::string_view LETTERS = "nrtbf";
    constexpr std::string_view MEANINGS = "\n\r\t\b\f";
    const std::size_t index = LETTERS.find(c);
    return index == std::string_view::npos ? c : MEANINGS[index];
}

// As in every message, "%%" shows one percent sign.
std::string ask_user(std::string prompt)
{
    // The search goes on after the sign that stays, so "%%%%" becomes "%%" and not "%".
    for (std::size_t at = prompt.find("%%"); at != std::string::npos;
         at = prompt.find("%%", at + 1))
        prompt.erase(at, 1);
    const ScopedValue visible(show_messages, true);
    const Reply reply = read_reply_line(prompt, MAX_VALUE_LENGTH);
    // Only an abort gives ERROR; with any other status the reply's text counts.
    return reply.status == ABORTED ? ERROR_VALUE : reply.text;
}

// The rest of the line at the buffer's dot, which moves on to the next line.
std::string take_line_from(std::string_view buffer_name)
{
    EDITBUFFER* buffer = lookup_buffer(buffer_name);
    if (!buffer)
        return ERROR_VALUE;
    WINDOW* window = window_on(*buffer);
    // A reference, so the move below changes the window's dot if there is a window, and the saved
    // one otherwise.
    Position& at = window ? window->dot : buffer->saved_dot;
    if (at_buffer_end(at))
        return ERROR_VALUE;

    // What lies beyond the maximum length is skipped, since the dot leaves the line anyway.
    const std::string_view text = text_after(at).substr(0, MAX_VALUE_LENGTH);
    at = {at.line->next_line, 0};
    if (window)
        window->update_flags |= UPD_DOT_MOVED;
    return std::string(text);
}

std::string value_of(std::string_view token)
{
    // An empty token has no mark to drop, and substr(1) would throw on it.
    const std::string_view rest = token.substr(token.empty() ? 0 : 1);
    switch (token_kind(token)) {
    case TOK_ARGUMENT:
        // The rest is a token too: "@%p" asks with the value of %p as its prompt.
        return ask_user(evaluate_token(rest));
    case TOK_BUFFER:
        return take_line_from(evaluate_token(rest));
    case TOK_USER_VAR:
        return get_user_variable(rest);
    case TOK_EDITOR_VAR:
        return get_editor_variable(rest).substr(0, MAX_VALUE_LENGTH);
    case TOK_FUNCTION:
        return evaluate_function_call(rest);
    case TOK_DIRECTIVE:
        return ERROR_VALUE;
    case TOK_LABEL:
        // Reads as true in text_to_bool.
        return "1";
    case TOK_STRING:
        return std::string(rest);
    default:
        return std::string(token);
    }
}

} // namespace

TokenKind token_kind(std::string_view token)
{
    if (token.empty())
        return TOK_EMPTY;
    switch (token.front()) {
    case '@':
        return TOK_ARGUMENT;
    case '#':
        return TOK_BUFFER;
    case '%':
        return TOK_USER_VAR;
    case '$':
        return TOK_EDITOR_VAR;
    case '&':
        return TOK_FUNCTION;
    case '!':
        return TOK_DIRECTIVE;
    case '*':
        return TOK_LABEL;
    case '"':
        return TOK_STRING;
    default:
        // A sign is no digit, so "-5" is a word; value_of returns both kinds unchanged.
        return is_digit(token.front()) ? TOK_NUMBER : TOK_WORD;
    }
}

std::string split_token()
{
    const std::string_view text = after_blanks(command_line_cursor);
    std::string token;
    bool quoted = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at++];
        // The character that ends the token is already taken. From `"a b" c` this returns `"a b`
        // and leaves ` c`.
        if (quoted ? c == '"' : is_blank(c))
            break;
        quoted |= c == '"';
        if (c != '~')
            token += c;
        else if (at < text.size())
            token += unescaped(text[at++]);
    }
    command_line_cursor = text.substr(at);
    return token;
}

std::string evaluate_token(std::string_view token)
{
    // Only the outermost call clears the flag, so the rest of a spoilt expression returns at once.
    if (evaluation_depth == 0)
        too_deep = false;
    if (evaluation_depth == MAX_EVALUATION_DEPTH) {
        too_deep = true;
        say_nested_too_deeply();
    }
    if (too_deep)
        return ERROR_VALUE;

    const ScopedValue deeper(evaluation_depth, evaluation_depth + 1);
    std::string value = value_of(token);
    // An inner call may have failed while value_of still made a value out of its "ERROR".
    if (too_deep)
        value = ERROR_VALUE;
    return value;
}

} // namespace vexel
