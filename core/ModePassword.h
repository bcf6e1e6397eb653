#pragma once
// The mode password that guards the Plivant mode switch. Only a salted
// PBKDF2-HMAC-SHA256 hash is ever stored (vtrn.pwd in the data folder);
// the password itself is never kept, traced or shown.

#include <QByteArray>
#include <QString>
#include <optional>

namespace ModePassword {
// The file that holds the hash.
QString FilePath();
// True when a password is set.
bool HasModePassword();
// True when the text is the password (False when none is set).
bool CheckModePassword(const QString& sTyped);
// Replaces the stored hash; an empty text removes the password. False (with a report) on failure.
bool WriteModePassword(const QString& sNew);

// The stored record for a password with a given salt: "pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>".
QString HashRecord(const QString& sPassword, const QByteArray& salt, int nRounds);
bool VerifyRecord(const QString& sRecord, const QString& sTyped);
inline constexpr int kRounds = 100000;
// The password a file of the earlier layout holds (a count byte n, then n pairs of an offset
// byte k and the character's code plus k); nothing when the bytes are not of that layout.
std::optional<QString> DecodeLegacy(const QByteArray& bytes);
// The round counts a stored record may give.
inline constexpr int kRoundsMin = 100000;
inline constexpr int kRoundsMax = 5000000;
}
