#pragma once
// Salted password hashes: PBKDF2-HMAC-SHA256 over the password's UTF-8 bytes. Passwords are
// never stored; only a salt, the round count and the derived key are.

#include <QByteArray>
#include <QString>

namespace PasswordHash {

// The key derived from a password (length bytes, 32 by default).
QByteArray Derive(const QString& password, const QByteArray& salt, int rounds, int length = 32);
// A fresh salt from the system's random source.
QByteArray NewSalt(int size = 16);
// Whether two keys are equal, in a time that does not depend on where they differ.
bool SameBytes(const QByteArray& a, const QByteArray& b);

}
