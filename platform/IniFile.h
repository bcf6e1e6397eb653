#pragma once
// Profile files (NWP_LIST.INI, SCHEMA.INI, registry.ini, settings.ini) with the
// semantics of the Windows private-profile functions:
// - sections and keys compare without case; keys may hold blanks;
// - values are single lines, trimmed when read; a value in matching quotes
//   loses them; an empty value reads as missing;
// - lines starting with ';' are comments; lines before the first section and
//   lines without '=' are kept but never read as keys;
// - the first of duplicate sections or keys is the one read and written;
// - every write rewrites the whole file through AtomicFile, keeping comments,
//   order and the spelling of existing names.
// Files are written as UTF-8; a file that is not valid UTF-8 is read as
// Windows-1252.

#include "platform/AtomicFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class IniFile {
public:
    IniFile() = default;

    // Parses a file; a missing file, or a link of another user (see AtomicFile::Links), gives
    // an empty document and true. An unreadable file, or one that is not a regular file, gives
    // false and a message. With Links::Refuse a link there gives false and a message.
    bool Load(const QString& path, QString* error = nullptr, AtomicFile::Links links = AtomicFile::Links::Follow);
    // Parses text (as read from a file, any line ends).
    void Parse(const QString& text);
    // Parses bytes: UTF-8 (with or without BOM) or else Windows-1252.
    void ParseBytes(const QByteArray& bytes);

    // The document as text / as UTF-8 bytes.
    QString Text() const;
    QByteArray Bytes() const;

    // Writes the document to path atomically; a file that holds the same bytes is left alone.
    bool Save(const QString& path, QString* error = nullptr, AtomicFile::Links links = AtomicFile::Links::Follow) const;

    // The trimmed value of a key, quotes removed; nullopt when the section or
    // key is missing or the value is empty.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    QString Value(const QString& section, const QString& key, const QString& defaultValue) const;
    // The same, but a present key with an empty value gives an empty text.
    std::optional<QString> StoredValue(const QString& section, const QString& key) const;

    bool HasSection(const QString& section) const;
    // True when the key is present (even with an empty value).
    bool HasKey(const QString& section, const QString& key) const;

    // Section names as spelled in the file, first occurrence of each.
    QStringList Sections() const;
    // Key names of a section as spelled in the file, first occurrence of each.
    QStringList Keys(const QString& section) const;
    // Key and trimmed value pairs of a section, in file order (first of duplicates).
    QList<std::pair<QString, QString>> Entries(const QString& section) const;

    // Sets a value (creating section and key as needed). Refuses names and
    // values that cannot stand in one line of the file, with a message.
    bool SetValue(const QString& section, const QString& key, const QString& value, QString* error = nullptr);
    // Adds an empty section when missing.
    bool AddSection(const QString& section, QString* error = nullptr);
    // Removes a key; true when it was there.
    bool RemoveKey(const QString& section, const QString& key);
    // Removes a section with its keys (every occurrence); true when it was there.
    bool RemoveSection(const QString& section);

    // Checks that a name or value fits the file; empty text when it does.
    static QString CheckSectionName(const QString& section);
    static QString CheckKeyName(const QString& key);
    static QString CheckValue(const QString& value);

    // ----- The Windows-style calls, each reading or rewriting the file. -----

    // GetPrivateProfileString: copies into buffer the value, or when it is
    // missing or empty the default without trailing blanks, cut to at most
    // bufferSize - 1 characters (nothing when bufferSize < 1); returns the
    // number of characters copied.
    static int32_t GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                           QString& buffer, int32_t bufferSize, const QString& fileName);
    // GetPrivateProfileString without a buffer limit.
    static QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                           const QString& fileName);
    // GetPrivateProfileInt: the default when the key is missing or empty;
    // else the number at the start of the value (optional sign, 0x / 0o / 0b
    // prefixes), 0 when it starts with no digit.
    static int32_t GetPrivateProfileInt(const QString& section, const QString& key, int32_t defaultValue,
                                        const QString& fileName);
    // Section names, and key names of one section (GetPrivateProfileString
    // with a null section or key).
    static QStringList GetPrivateProfileSectionNames(const QString& fileName);
    static QStringList GetPrivateProfileKeys(const QString& section, const QString& fileName);

    // WritePrivateProfileString with a value; creates the file when missing.
    static bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                                          const QString& fileName, QString* error = nullptr);
    // WritePrivateProfileString with a null value: deletes the key.
    static bool DeletePrivateProfileKey(const QString& section, const QString& key, const QString& fileName,
                                        QString* error = nullptr);
    // WritePrivateProfileString with a null key: deletes the section.
    static bool DeletePrivateProfileSection(const QString& section, const QString& fileName, QString* error = nullptr);

private:
    struct Line {
        QString raw;      // the line as it stands in the file (no line end)
        QString section;  // for a section header: the trimmed name
        QString key;      // for an entry: the trimmed key
        bool isHeader = false;
        bool isEntry = false;
    };

    static Line ParseLine(const QString& raw);
    // Index of the first header of a section, or -1.
    qsizetype FindSection(const QString& section) const;
    // Index of the entry line of key in the section starting at header, or -1.
    qsizetype FindKey(qsizetype header, const QString& key) const;
    // One past the last line of the section starting at header.
    qsizetype SectionEnd(qsizetype header) const;

    QList<Line> m_lines;
    QString m_eol = QStringLiteral("\n");
};
