#pragma once
// Replaces a file atomically: the new content goes to a temporary file in the
// same folder, is flushed and fsync'd, then renamed over the old file, and the
// folder is fsync'd. On any failure the old file is untouched and the
// temporary file is removed.

#include <QByteArray>
#include <QString>

#include <functional>

namespace AtomicFile {

// Writes data as the new content of path. On failure returns false and, when
// error is given, a sentence saying what failed.
bool Write(const QString& path, const QByteArray& data, QString* error = nullptr);

// Writes through a callback: the writer receives the path of an empty
// temporary file in the target's folder, fills it (it may replace it, for
// example with an SQLite database), closes everything it opened on it, and
// returns true. Returning false (with a message in its error argument) or
// throwing abandons the replacement: the temporary file and any SQLite
// companions (-journal, -wal, -shm) are removed and the old file stays.
// An exception thrown by the writer is passed on after the clean-up.
using Writer = std::function<bool(const QString& tempPath, QString* error)>;
bool Replace(const QString& path, const Writer& writer, QString* error = nullptr);

}
