// The stream cipher of CRYPT mode. It keeps casual eyes out, and no more.
#pragma once

#include "editor/editor_types.h"

#include <optional>
#include <span>

namespace vexel {

// Maps the printable ASCII characters onto each other and leaves all others alone. From the same
// state it undoes itself.
class Cipher {
public:
    void apply_cipher(std::span<char> text);

private:
    std::uint32_t crypt_running_key_ = 0;
    std::uint32_t crypt_step_counter_ = 0;
};

// The form in which a buffer keeps a key.
std::string stored_key_for(std::string_view key);

// A CRYPT buffer that has no key yet.
bool lacks_key(const EDITBUFFER& buffer);

// Asks for the key of a CRYPT buffer that has none yet.
Status require_key(EDITBUFFER& buffer);

// The cipher as it stands at the start of the buffer's file; nothing without CRYPT mode.
std::optional<Cipher> prepare_file_cipher(const EDITBUFFER& buffer);

Status set_encryption_key(bool f, int n);

} // namespace vexel
