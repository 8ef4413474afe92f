#include "editor/files/cipher.h"

#include "editor/characters.h"
#include "editor/input/prompt.h"
#include "editor/scope.h"
#include "editor/screen/message_line.h"
#include "editor/state.h"

namespace vexel {
namespace {

// Part of the file format: with any other value, existing files can no longer be read.
constexpr std::uint32_t STATE_MASK = 0x3FFF'FFFF;
constexpr std::uint32_t TESTED_BIT = 0x0200'0000;
constexpr std::uint32_t MIXING_CONSTANT = 0x15A3'C96D;
constexpr std::uint32_t COUNTER_LIMIT = 2731;

constexpr std::uint32_t FIRST_PRINTABLE = ' ';
constexpr int PRINTABLES = 95;

int reduce_mod_printable(int value)
{
    return (value % PRINTABLES + PRINTABLES) % PRINTABLES;
}

Status ask_for_key(EDITBUFFER& buffer)
{
    const ScopedValue unseen(echo_input, false);
    const Reply key = prompt_reply("Encryption String: ", MAX_REPLY_LENGTH);
    if (key.status == TRUE) {
        buffer.cipher_key = stored_key_for(key.text);
        message_printf(" ");
    }
    return key.status;
}

} // namespace

void Cipher::apply_cipher(std::span<char> text)
{
    for (char& c : text) {
        const std::uint32_t before = code_of(c);
        if (before < FIRST_PRINTABLE || before >= FIRST_PRINTABLE + PRINTABLES)
            continue;

        crypt_running_key_ &= STATE_MASK;
        if (crypt_running_key_ & TESTED_BIT)
            crypt_running_key_ ^= MIXING_CONSTANT;
        const std::uint32_t after =
            FIRST_PRINTABLE +
            reduce_mod_printable(static_cast<int>(crypt_running_key_ - (before - FIRST_PRINTABLE)));

        // Only the sum of the two enters the state, so deciphering takes the same steps.
        crypt_step_counter_ = (crypt_step_counter_ + 1) % COUNTER_LIMIT;
        crypt_running_key_ = 2 * crypt_running_key_ + after + before + crypt_step_counter_;
        c = static_cast<char>(after);
    }
}

std::string stored_key_for(std::string_view key)
{
    std::string stored(key);
    Cipher().apply_cipher(stored);
    return stored;
}

bool lacks_key(const EDITBUFFER& buffer)
{
    return (buffer.buffer_modes & CRYPT) && buffer.cipher_key.empty();
}

Status require_key(EDITBUFFER& buffer)
{
    return lacks_key(buffer) ? ask_for_key(buffer) : TRUE;
}

// Deciphering the stored key leaves the state that enciphering the plain one would.
std::optional<Cipher> prepare_file_cipher(const EDITBUFFER& buffer)
{
    if (!(buffer.buffer_modes & CRYPT))
        return std::nullopt;
    Cipher cipher;
    for (char c : buffer.cipher_key)
        cipher.apply_cipher({&c, 1});
    return cipher;
}

Status set_encryption_key(bool, int)
{
    return ask_for_key(*active_buffer);
}

} // namespace vexel
