// Turns what a terminal sends for a key into what a PC keyboard gives for it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::posix {

// The Linux console has some sequences of its own.
enum class Keymap : bool { common, linux_console };

constexpr Keymap keymap_of(std::string_view term)
{
    return term.starts_with("linux") ? Keymap::linux_console : Keymap::common;
}

struct DecodedKey {
    std::size_t length;   // bytes of input used
    std::string bytes;    // empty for a key that the PC lacks
    bool foreign = false; // a character outside the code page
};

// Decodes the first key of an input that is not empty. Gives nothing when only more input can
// tell what the key is, unless `settled` says that none is coming.
std::optional<DecodedKey> decode_key(std::string_view input, bool settled, Keymap keymap);

} // namespace platform::posix
