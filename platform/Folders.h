#pragma once
// Where the program finds its shipped files and keeps its own.
//
// Program folder: read-only data (examples, stock library seed, pictures, help),
// where the program is installed. Data folder: everything the program writes
// (settings, logs, defaults, lists); VELTRANE_HOME moves it, and only it.
//
// The private temporary folder is one QTemporaryDir per process, removed at
// exit. Temporary names keep the caller's prefix; nothing outside that folder
// is ever deleted by a name pattern.

#include <QString>

namespace Folders {

// ../share/veltrane beside the executable when it exists; else the executable's
// folder. No trailing slash.
QString ProgramFolder();
// Tests only: puts the program folder of this process in a folder of their own
// (they plant and remove shipped files there); an empty path restores the rule
// above. Programs the process starts are not affected.
void SetProgramFolder(const QString& folder);

// VELTRANE_HOME when set; else the per-user application data folder. Created
// on demand. No trailing slash.
QString DataFolder();

// The user's documents folder (XDG's, as QStandardPaths gives it) when it exists, else the
// home folder, else the data folder. Where the user's own files are proposed; not created.
QString DocumentsFolder();

// Path of a file in the program folder / the data folder (no existence check).
QString ProgramFile(const QString& name);
QString DataFile(const QString& name);

// Path in the data folder of a file the program writes but the install ships:
// when the data folder lacks it and the program folder has it, it is copied
// first. Returns the data-folder path whether or not the file exists now.
// A name with a folder part ("sub/x.ini") keeps it under both folders.
QString EnsureDataFile(const QString& name);
// The same with the two folders given.
QString EnsureDataFile(const QString& name, const QString& programFolder, const QString& dataFolder);

// A path read from a stored file: "\" becomes "/". A drive letter is kept, so
// such a path simply names a file that does not exist here.
QString FromStoredPath(const QString& path);

// A file named on the command line: a name with a folder part stands as given
// (made absolute); a bare name is taken from the working directory when it is
// there, else from the program folder when it is there, else from the working
// directory (a missing file the caller then reports).
QString ResolveCommandLineFile(const QString& name);

// True when two paths name the same file: compared case-sensitively after
// canonicalFilePath, or after cleaning when a file does not exist.
bool SamePath(const QString& a, const QString& b);

// The private temporary folder of this process (created on first use).
QString TempFolder();
// Makes SIGTERM, SIGINT and SIGHUP remove the private temporary folder before they end the
// process as they would have.
void RemoveTempFolderOnSignals();
// The one file outside it that those signals remove too (a print job's
// unfinished output); an empty path forgets it.
void RemoveFileOnSignals(const QString& path);

// Creates an empty, uniquely named file in the private temporary folder and
// returns its path: <prefix><unique><suffix>, for example vtb3F2A.tmp.
// Returns an empty text when the file cannot be created.
QString TempFileName(const QString& prefix, const QString& suffix = QStringLiteral(".tmp"));

// True when path lies inside the private temporary folder.
bool IsInTempFolder(const QString& path);

// What this user's processes that ended without cleaning up (kill -9, a crash) left: their
// private temporary folders (veltrane-<pid>-XXXXXX in the system's temporary folder, a spooled
// print job among them) and the temporary files they were writing beside a file (".NAME.<pid>-
// XXXXXXXX.tmp", listed in the data folder's pending files while written, with SQLite's -journal,
// -wal and -shm of them). Only an ended process's own files go; the number removed. From then on this
// process records its own pending files (RecordPendingFile).
int RemoveWhatEndedProcessesLeft();
// Records a temporary file about to be made beside its target (once RemoveWhatEndedProcessesLeft
// has run in this process; a no-op before).
void RecordPendingFile(const QString& path);

}
