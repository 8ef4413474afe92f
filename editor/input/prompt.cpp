#include "editor/input/prompt.h"

#include "editor/input/key_names.h"
#include "editor/input/keyboard.h"
#include "editor/registry/command_registry.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/screen/screen_driver.h"
#include "editor/state.h"

#include <algorithm>

namespace vexel {

bool echo_input = true;
std::string (*command_text_reply)(std::size_t length) = nullptr;

namespace {

constexpr KeyCode RETURN_KEY = char_to_key_code('\r');
constexpr KeyCode NEWLINE_KEY = char_to_key_code('\n');
constexpr char DELETE = 0x7F;
constexpr char ERASE_ALL = 0x15; // ^U
constexpr char quote_key = 0x11; // ^Q

const OnReset reset{restore(echo_input)};

KeyCode with_return_as_newline(KeyCode key)
{
    return key == RETURN_KEY ? NEWLINE_KEY : key;
}

char character_of(KeyCode key)
{
    return static_cast<char>(key_code_to_char(key));
}

// What has been typed after a prompt, kept in step with its echo.
class TypedText {
public:
    TypedText(std::size_t length, bool echoed) : limit_(length), echoed_(echoed) {}

    const std::string& text() const { return text_; }

    void add(char c)
    {
        if (text_.size() == limit_)
            return;
        text_ += c;
        if (echoed_)
            message_put_string(shown_reply_character(c));
    }

    // False when the character is not one that erases.
    bool erase_by(char character)
    {
        if (character == '\b' || character == DELETE)
            erase(std::min<std::size_t>(text_.size(), 1));
        else if (character == ERASE_ALL)
            erase(text_.size());
        else
            return false;
        return true;
    }

private:
    void erase(std::size_t count)
    {
        for (; count > 0; --count) {
            const std::size_t shown = echoed_ ? shown_reply_character(text_.back()).size() : 0;
            for (std::size_t width = shown; width > 0; --width)
                message_put_string("\b \b");
            text_.pop_back();
        }
    }

    std::string text_;
    std::size_t limit_;
    bool echoed_;
};

// Extends the name as far as the first unbroken run of matching names agrees. Gives the command
// when that run is a single name.
Command complete(TypedText& name)
{
    const auto matches = [&](const COMMANDNAME& row) { return row.name.starts_with(name.text()); };
    const std::span<const COMMANDNAME> table = command_names();
    const auto first = std::ranges::find_if(table, matches);
    const std::span run(first, std::find_if_not(first, table.end(), matches));
    if (run.empty()) {
        terminal_ops.sound_beep();
        return nullptr;
    }

    std::string_view common = first->name;
    for (const COMMANDNAME& row : run)
        common = {common.begin(), std::ranges::mismatch(common, row.name).in1};
    for (const char c : common.substr(name.text().size()))
        name.add(c);
    return run.size() == 1 ? first->handler : nullptr;
}

// That value while command text executes, and else a line typed at the prompt.
Reply read_argument(std::string_view prompt, std::size_t length, KeyCode terminator)
{
    if (executing_command_line)
        return {TRUE, command_text_reply(length)};
    return read_reply_line(prompt, length, terminator);
}

} // namespace

Reply prompt_reply(std::string_view prompt, std::size_t length)
{
    return read_argument(prompt, length, NEWLINE_KEY);
}

Reply prompt_reply_until(std::string_view prompt, std::size_t length, KeyCode terminator)
{
    return read_argument(prompt, length, terminator);
}

Reply read_reply_line(std::string_view prompt, std::size_t length, KeyCode terminator)
{
    show_message(prompt);
    TypedText reply(length, echo_input);
    for (;;) {
        const KeyCode key = with_return_as_newline(read_answer_key(terminator));
        if (key == terminator)
            break;
        if (key == abort_key)
            return {abort_command(false, 0), {}};
        if (character_of(key) == quote_key)
            reply.add(character_of(with_return_as_newline(read_folded_key())));
        else if (!reply.erase_by(character_of(key)))
            reply.add(character_of(key));
    }
    show_message("");
    return {status_of(!reply.text().empty()), reply.text()};
}

Status confirm_yes_no(std::string_view prompt)
{
    for (;;) {
        message_printf("%s [y/n]? ", prompt);
        const KeyCode answer = read_answer_key();
        if (answer == abort_key)
            return ABORTED;
        if (answer == 'y' || answer == 'Y')
            return TRUE;
        if (answer == 'n' || answer == 'N')
            return FALSE;
    }
}

Command read_command_name()
{
    if (executing_command_line) {
        take_unseen_message(); // the prompt is answered, so a repaint need not keep it
        return name_to_handler(command_text_reply(MAX_VALUE_LENGTH));
    }

    TypedText name(MAX_VALUE_LENGTH, true);
    for (KeyCode key = read_answer_key(); key != RETURN_KEY; key = read_answer_key()) {
        if (key == abort_key) {
            abort_command(false, 0);
            return nullptr;
        }
        if (key == ' ') {
            if (const Command only_match = complete(name))
                return only_match;
        } else if (!name.erase_by(character_of(key)) && !(key & KEY_CTRL)) {
            name.add(character_of(key));
        }
    }
    return name_to_handler(name.text());
}

void echo_prompt_text(std::string_view text)
{
    if (show_messages)
        message_put_string(text);
}

} // namespace vexel
