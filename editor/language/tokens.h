// Splitting command text into tokens, and giving each its value.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

// The part of the executing command text that has not been taken yet.
extern std::string_view command_line_cursor;

enum TokenKind : std::uint8_t {
    TOK_EMPTY,
    TOK_ARGUMENT,   // @prompt
    TOK_BUFFER,     // #name
    TOK_USER_VAR,   // %name
    TOK_EDITOR_VAR, // $name
    TOK_FUNCTION,   // &name, with the next tokens as its arguments
    TOK_DIRECTIVE,  // !name
    TOK_LABEL,      // *name
    TOK_NUMBER,
    TOK_STRING, // "text
    TOK_WORD,
};

TokenKind token_kind(std::string_view token);

// Takes the next token from the command text; empty once that is used up. A quoted token keeps
// its opening quote.
std::string split_token();

std::string evaluate_token(std::string_view token);

} // namespace vexel
