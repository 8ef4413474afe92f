// Questions on the message line. A prompt is shown as it stands.
#pragma once

#include "editor/editor_types.h"

namespace vexel {

extern bool echo_input; // typed replies are shown

// While command text executes, the replies come from it: the value of its next token, cut to
// `length` characters. The command language sets this for as long as the text executes.
extern std::string (*command_text_reply)(std::size_t length);

// Typed, an empty reply is FALSE and the abort key ABORTED. From command text a reply is always
// TRUE, and empty once the text is used up.
struct Reply {
    Status status;
    std::string text;
};

// A text that is not a value (a message, a mode, a key, an apropos text) holds one character fewer.
constexpr std::size_t MAX_REPLY_LENGTH = 126;

// A reply of at most `length` characters: the next value of the command text that is executing,
// or else a typed line.
Reply prompt_reply(std::string_view prompt, std::size_t length);

// The same, but typed up to `terminator`, so that Return puts a newline in the reply.
Reply prompt_reply_until(std::string_view prompt, std::size_t length, KeyCode terminator);

// These two always read keys.
Reply read_reply_line(std::string_view prompt, std::size_t length,
                      KeyCode terminator = KEY_CTRL | 'J');
Status confirm_yes_no(std::string_view prompt);

// A blank completes a typed name. Null for an unknown name, and after an abort.
Command read_command_name();

// Goes on after a prompt, unless messages are off.
void echo_prompt_text(std::string_view text);

} // namespace vexel
