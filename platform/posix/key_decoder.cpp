/*
 * Takes the first key off the terminal's input and gives the bytes that a PC has for it. Input
 * that starts with ESC goes to decode_escape, which cuts a sequence into parameters and a final
 * character, and special_key looks these up in the tables. Nothing is remembered between calls:
 * after an empty answer the caller must come back with the same bytes and more behind them, and
 * after any other it drops `length` bytes, even if it got none in return.
 */
#include "platform/posix/key_decoder.h"

#include "platform/code_page.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>

namespace platform::posix {
namespace {

constexpr char ESCAPE = '\x1B';
constexpr std::uint8_t NO_KEY = 0;
constexpr std::uint8_t CONTROL_AT = 0x03;

// A sequence's modifier parameter is 1 more than a sum of these.
constexpr int SHIFT = 1;
constexpr int ALT = 2;
constexpr int CONTROL = 4;

// A letter or number of 0 means that the key has no such form. Letter 0 matches nothing, since
// decode_escape passes on only printable final characters.
struct SpecialKey {
    char letter;         // in "ESC [ letter" and "ESC O letter"
    std::uint8_t number; // in "ESC [ number ~"
    std::uint8_t plain;
    std::uint8_t shifted = NO_KEY;
    std::uint8_t controlled = NO_KEY;
};

constexpr SpecialKey SPECIAL_KEYS[] = {
    {'A', 0, 0x48},               // Up
    {'B', 0, 0x50},               // Down
    {'C', 0, 0x4D, NO_KEY, 0x74}, // Right
    {'D', 0, 0x4B, NO_KEY, 0x73}, // Left
    {'H', 1, 0x47},               // Home
    {0, 7, 0x47},                 // Home
    {'F', 4, 0x4F},               // End
    {0, 8, 0x4F},                 // End
    {0, 2, 0x52},                 // Ins
    {0, 3, 0x53},                 // Del
    {0, 5, 0x49, NO_KEY, 0x84},   // PgUp
    {0, 6, 0x51, NO_KEY, 0x76},   // PgDn
    {'P', 11, 0x3B, 0x54},        // F1
    {'Q', 12, 0x3C, 0x55},        // F2
    {'R', 13, 0x3D, 0x56},        // F3
    {'S', 14, 0x3E, 0x57},        // F4
    {0, 15, 0x3F, 0x58},          // F5
    {0, 17, 0x40, 0x59},          // F6
    {0, 18, 0x41, 0x5A},          // F7
    {0, 19, 0x42, 0x5B},          // F8
    {0, 20, 0x43, 0x5C},          // F9
    {0, 21, 0x44, 0x5D},          // F10
};

// Shift-F1 to Shift-F8 on the Linux console. Elsewhere these numbers are other keys, such as Menu.
constexpr SpecialKey LINUX_CONSOLE_KEYS[] = {
    {0, 25, 0x54}, {0, 26, 0x55}, {0, 28, 0x56}, {0, 29, 0x57},
    {0, 31, 0x58}, {0, 32, 0x59}, {0, 33, 0x5A}, {0, 34, 0x5B},
};

// What terminals send straight after "ESC [" or "ESC O". Anything else there was typed.
constexpr std::string_view SENT_AFTER_BRACKET = "ABCDEFGHZ";
constexpr std::string_view SENT_AFTER_O = " ABCDEFHIMPQRSXabcdjklmnopqrstuvwxy";

std::string extended_key(int scan_code)
{
    // The braces make a string of two characters. Made from a C string, it would end at the NUL.
    return {'\0', static_cast<char>(scan_code)};
}

int leading_number(std::string_view text)
{
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

const SpecialKey* find_key(std::span<const SpecialKey> keys, int number, char final)
{
    const auto key = std::ranges::find_if(keys, [&](const SpecialKey& candidate) {
        // Without the test for 0, "ESC [ 0 ~" would find Up, whose number is 0.
        return final == '~' ? number != 0 && candidate.number == number : candidate.letter == final;
    });
    return key == keys.end() ? nullptr : &*key;
}

std::string special_key(std::string_view parameters, char final, Keymap keymap)
{
    const int number = leading_number(parameters);
    const SpecialKey* key = find_key(SPECIAL_KEYS, number, final);
    if (!key && keymap == Keymap::linux_console)
        key = find_key(LINUX_CONSOLE_KEYS, number, final);
    if (!key)
        return {};

    const std::size_t semicolon = parameters.find(';');
    // Before a letter, a lone number is the modifier: "ESC [ 5 C" is Ctrl-Right just as "ESC [ 1 ;
    // 5 C" is, as 5 - 1 is CONTROL, which selects 0x74. Before '~' it is the key.
    const int modifier_parameter = semicolon != std::string_view::npos
                                       ? leading_number(parameters.substr(semicolon + 1))
                                       : (final == '~' ? 0 : number);
    const int modifiers = std::max(modifier_parameter, 1) - 1;

    std::uint8_t scan_code = NO_KEY;
    // Alt is masked out because it only puts an ESC in front. Shift and Ctrl together, or a bit
    // beyond these three, match no case and leave NO_KEY.
    if ((modifiers & ~ALT) == 0)
        scan_code = key->plain;
    else if ((modifiers & ~ALT) == SHIFT)
        scan_code = key->shifted;
    else if ((modifiers & ~ALT) == CONTROL)
        scan_code = key->controlled;

    if (scan_code == NO_KEY)
        return {};
    return modifiers & ALT ? ESCAPE + extended_key(scan_code) : extended_key(scan_code);
}

std::optional<DecodedKey> decode_escape(std::string_view input, bool settled, Keymap keymap)
{
    const DecodedKey typed_escape{1, {ESCAPE}};
    // Up to three bytes count as typed: only the ESC is used, and the "[" and "1" of "ESC [ 1"
    // come out next as keys of their own. Four or more, as in "ESC [ 1 5", are dropped whole.
    const auto broken_off = [&](std::size_t length) {
        return length <= 3 ? typed_escape : DecodedKey{length, {}};
    };
    const auto unfinished = [&] {
        return settled ? std::optional(broken_off(input.size())) : std::nullopt;
    };

    if (input.size() == 1)
        return unfinished();
    if (input[1] != '[' && input[1] != 'O')
        return typed_escape;

    // This must precede the general parse, which would take the second "[" for the final
    // character. "ESC [ [ C" gives 0x3B + 2 = 0x3D, F3.
    if (keymap == Keymap::linux_console && input.substr(1).starts_with("[[")) { // F1 to F5
        if (input.size() == 3)
            return unfinished();
        if (input[3] < 'A' || input[3] > 'E')
            return typed_escape;
        return DecodedKey{4, extended_key(0x3B + input[3] - 'A')};
    }

    const std::size_t end = input.find_first_not_of("0123456789:;<=>?", 2);
    if (end == std::string_view::npos)
        return unfinished();
    const std::string_view parameters = input.substr(2, end - 2);
    const char final = input[end];

    // Such a byte is left for the next key: of "ESC [ 1 5 ESC", four bytes are dropped and the
    // second ESC is decoded afresh.
    if (final < ' ' || final > '~')
        return broken_off(end);
    const std::string_view sent = input[1] == '[' ? SENT_AFTER_BRACKET : SENT_AFTER_O;
    if (parameters.empty() && sent.find(final) == std::string_view::npos)
        return typed_escape;
    return DecodedKey{end + 1, special_key(parameters, final, keymap)};
}

} // namespace

std::optional<DecodedKey> decode_key(std::string_view input, bool settled, Keymap keymap)
{
    if (input.front() == ESCAPE)
        return decode_escape(input, settled, keymap);
    if (input.front() == '\0') // alone, it would announce a scan code
        return DecodedKey{1, extended_key(CONTROL_AT)};

    const Utf8Character character = decode_utf8(input);
    if (character.state == Utf8Character::State::incomplete && !settled)
        return std::nullopt;
    const std::optional<char> byte = to_code_page(character.value);
    // A character still incomplete when the input has settled ends here too, so that it is not
    // waited for again.
    if (character.state != Utf8Character::State::complete || !byte)
        return DecodedKey{character.length, {}, true};
    return DecodedKey{character.length, {*byte}};
}

} // namespace platform::posix
