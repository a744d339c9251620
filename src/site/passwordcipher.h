// How the account registry stores a password: Base64 of 32-byte pieces enciphered with Rijndael-192
// under a 256-bit key. Core only. Nothing here logs or returns a password anywhere but to its caller.
#pragma once

#include "site/rijndael.h"

#include <QString>
#include <optional>

namespace qm::site {

using CipherKey = Rijndael192::Key;

// A key written as 64 hexadecimal digits (blanks around are ignored); nullopt for anything else.
std::optional<CipherKey> parseCipherKey(const QString &hex);

// How the pieces of a stored password were enciphered.
enum class PasswordForm {
    // One block over bytes 0-23 of each piece; bytes 24-31 stay readable. The form of older files,
    // read but never written.
    FirstBlockOnly = 1,
    // One block over bytes 0-23, then a second over bytes 8-31, so every byte of the piece is enciphered.
    Whole = 2,
};

// The stored text of a password: its UTF-8 bytes cut into 32-byte pieces, each zero-padded, enciphered
// in the Whole form and Base64-encoded. An empty password gives an empty text; a password of n bytes
// gives 32 * ceil(n / 32) bytes before Base64.
QString encipherPassword(const QString &password, const CipherKey &key);

// Reverses encipherPassword for either form: each piece is cut at its first zero byte and the pieces
// are joined; the bytes are read as UTF-8, or, when they are not valid UTF-8 (a password stored by an
// older program), as Windows-1251. nullopt when the text is not Base64 of whole 32-byte pieces.
std::optional<QString> decipherPassword(const QString &stored, PasswordForm form, const CipherKey &key);

} // namespace qm::site
