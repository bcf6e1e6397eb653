/*
 * Derives a key from a password and salt, makes random salts and compares two keys; the same
 * password, salt, rounds and length give the same key again.
 */
#include "platform/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace PasswordHash {

QByteArray Derive(const QString& password, const QByteArray& salt, int rounds, int length)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds, length);
}

QByteArray NewSalt(int size)
{
    QByteArray salt(size, '\0');
    for (char& c : salt)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return salt;
}

bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences gather here instead of ending the loop, so keys of equal length are read to the
    // end.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}
