#pragma once
// Replaces a file atomically: the new content goes to a temporary file in the
// same folder, is flushed and fsync'd, then renamed over the old file, and the
// folder is fsync'd. On any failure the old file is untouched and the
// temporary file is removed.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace AtomicFile {

// What a symbolic link at the target path gets. Follow: a link of the user's own (or root's)
// is kept and its target gets the new content, through a chain of such links; a link of
// another user is replaced by a file of ours and its target is never touched (in a sticky
// folder, where the link cannot be replaced, the write fails). Replace: an output file the
// program names itself replaces any link planted under its name. Refuse: a file the program
// keeps beside the user's data is written only as a regular file of its folder; a link there
// fails the write and nothing is written.
enum class Links { Follow, Replace, Refuse };

// The sentence of a write refused because path is a link.
QString LinkRefusedText(const QString& path);

// True when path itself is a symbolic link.
bool IsLink(const QString& path);

// Writes data as the new content of path. On failure returns false and, when
// error is given, a sentence saying what failed.
bool Write(const QString& path, const QByteArray& data, QString* error = nullptr, Links links = Links::Follow);

// The path a write of path replaces: path itself, or the end of the chain of links followed.
QString WriteTarget(const QString& path, Links links = Links::Follow);

// True when the file a write of path would replace is a regular file holding exactly data
// (a caller may then leave it alone).
bool Holds(const QString& path, const QByteArray& data, Links links = Links::Follow);

// Writes through a callback: the writer receives the path of an empty
// temporary file in the target's folder, fills it (it may replace it, for
// example with an SQLite database), closes everything it opened on it, and
// returns true. Returning false (with a message in its error argument) or
// throwing abandons the replacement: the temporary file and any SQLite
// companions (-journal, -wal, -shm) are removed and the old file stays.
// An exception thrown by the writer is passed on after the clean-up.
using Writer = std::function<bool(const QString& tempPath, QString* error)>;
bool Replace(const QString& path, const Writer& writer, QString* error = nullptr, Links links = Links::Follow);

// The temporary name of a replacement of target written by process pid:
// ".<name>.<pid>-<8 hex>.tmp" in target's folder.
QString TempName(const QString& target, qint64 pid, quint32 unique);

// Removes the temporary files that replacements of path left behind when
// their process was killed: only names of that exact pattern for this file,
// in its folder, of processes that no longer run (with their SQLite companions,
// also one left alone). Replace calls it first; opening a file may call it too.
// Returns how many it removed.
int RemoveStaleTemps(const QString& path);

// A replacement written over time (a print job): Begin() creates the empty
// temporary file beside the target, the caller writes it through TempPath(),
// Commit() puts it in place as Replace does. Abandon(), or destruction
// without a commit, removes the temporary file and leaves the old one.
class Pending {
public:
    Pending() = default;
    ~Pending() { Abandon(); }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    bool Begin(const QString& path, QString* error = nullptr, Links links = Links::Follow);
    bool IsOpen() const { return !m_temp.isEmpty(); }
    QString TempPath() const { return m_temp; }
    QString TargetPath() const { return m_target; }
    bool Commit(QString* error = nullptr);
    void Abandon();

private:
    QString m_temp;
    QString m_target;
    uint32_t m_mode = 0;
    bool m_chown = false;
    uint32_t m_uid = 0;
    uint32_t m_gid = 0;
};

}
