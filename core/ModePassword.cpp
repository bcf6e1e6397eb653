/*
 * Keeps one password as a single-line hash record in a file and answers whether one is set and
 * whether typed text matches it. Nothing is cached: both questions read the file again through
 * readRecord. That read can also write, because a file in the earlier layout is converted through
 * WriteModePassword before its record is returned.
 */
#include "core/ModePassword.h"

#include "core/classTrace.h"
#include "core/AppInfo.h"
#include "platform/AtomicFile.h"
#include "platform/Codec1252.h"
#include "platform/Folders.h"
#include "platform/PasswordHash.h"

#include <QFile>
#include <QStringList>

namespace ModePassword {
namespace {
const QByteArray kRecordTag = QByteArrayLiteral("pbkdf2-sha256$");

// An empty result means there is no record, and both callers take it as no password set.
QString readRecord()
{
    QFile f(FilePath());
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = f.readAll();
    // Closed before the conversion, which replaces or removes this same path, and because f must
    // be closed before it can be opened again.
    f.close();
    // A file of the earlier layout is read once and replaced by the hash of its password.
    if (std::optional<QString> legacy = DecodeLegacy(bytes)) {
        if (!WriteModePassword(*legacy))   // reported; the password still holds for this run
            return legacy->isEmpty() ? QString() : HashRecord(*legacy, QByteArray(16, '\x5a'), kRounds);
        f.setFileName(FilePath());
        // An earlier file holding an empty password was just removed by the write, so this open
        // fails and the result is empty.
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll()).trimmed();
    }
    return QString::fromUtf8(bytes).trimmed();
}

}

QString FilePath() { return Folders::DataFile(QStringLiteral("vtrn.pwd")); }

std::optional<QString> DecodeLegacy(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.startsWith(kRecordTag))
        return std::nullopt;
    const int n = static_cast<unsigned char>(bytes[0]);
    // The length must fit the count exactly: n = 3 needs 7 bytes. A lone zero byte passes and
    // gives an empty password, which differs from nullopt.
    if (bytes.size() != 1 + 2 * n)
        return std::nullopt;
    QString s;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<unsigned char>(bytes[1 + 2 * i]);
        const auto c = static_cast<unsigned char>(bytes[2 + 2 * i]);
        // The stored byte is code plus offset without wrap-around, so it can't be below the
        // offset. With k = 5 and c = 70 the code is 65, the letter A.
        if (c < k)
            return std::nullopt;
        s += Codec1252::DecodeByte(static_cast<unsigned char>(c - k));
    }
    return s;
}

QString HashRecord(const QString& sPassword, const QByteArray& salt, int nRounds)
{
    const QByteArray key = PasswordHash::Derive(sPassword, salt, nRounds);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(nRounds)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(key.toHex()));
}

bool VerifyRecord(const QString& sRecord, const QString& sTyped)
{
    const QStringList parts = sRecord.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int rounds = parts[1].toInt(&ok);
    // kRounds must stay within these bounds, or records written by WriteModePassword would no
    // longer verify.
    if (!ok || rounds < kRoundsMin || rounds > kRoundsMax)
        return false;   // a damaged or hostile count is never used
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray want = QByteArray::fromHex(parts[3].toLatin1());
    const QByteArray got = PasswordHash::Derive(sTyped, salt, rounds, int(want.size()));
    // A hash part without hex digits decodes to nothing and must not count as a match.
    return !want.isEmpty() && PasswordHash::SameBytes(want, got);
}

bool HasModePassword() { return !readRecord().isEmpty(); }

bool CheckModePassword(const QString& sTyped)
{
    const QString rec = readRecord();
    return !rec.isEmpty() && VerifyRecord(rec, sTyped);
}

bool WriteModePassword(const QString& sNew)
{
    QString error;
    if (sNew.isEmpty()) {
        if (QFile::exists(FilePath()) && !QFile::remove(FilePath())) {
            classTrace::Current().SysError(
                QStringLiteral("ModePassword::WriteModePassword()"),
                TraceErr{70, QStringLiteral("Permission denied: ") + FilePath(), AppInfo::ProductName()});
            return false;
        }
        return true;
    }
    const QString rec = HashRecord(sNew, PasswordHash::NewSalt(), kRounds);
    // The newline added here is trimmed off again by readRecord.
    if (!AtomicFile::Write(FilePath(), rec.toUtf8() + "\n", &error)) {
        classTrace::Current().SysError(QStringLiteral("ModePassword::WriteModePassword()"),
                                       TraceErr{75, error, AppInfo::ProductName()});
        return false;
    }
    return true;
}
}
