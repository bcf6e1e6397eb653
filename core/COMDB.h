#pragma once
// COMDB: the database helpers that the persistent classes, the data-source
// model, the criteria and the query builders share. Stateless, apart from the
// data-source description it reads the naming rules from.

#include "platform/jet/Database.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace COMDB {

// The listed characters of ODBC bracket option 2 when none are set.
inline const QString kDefaultODBCBracketCharacters = QStringLiteral(" #$%&()*+-/:;<=>?@\\^_{|}!0123456789");
// The chunk size of the field copies.
inline constexpr int32_t kChunkSize = 16384;
// Data-source type numbers that change the naming rules.
inline constexpr int16_t kDBTypeAccess = 0;
inline constexpr int16_t kDBTypeODBC = 13;

// What the naming rules read from the current document's data source.
struct SourceNaming {
    int16_t nDBType = kDBTypeAccess;
    QString sDataSource = {};
    int16_t nODBCBracketOption = 0;   // 0 when needed, 1 every name, 2 names holding a listed character
    QString sODBCBracketCharacters = kDefaultODBCBracketCharacters;
};

// The data-source model installs the function that describes the current
// document's data source (SourceNamingProvider, core/CoreServices.h); without
// one the rules of an Access source apply.
using SourceNamingProvider = std::function<SourceNaming()>;
SourceNaming CurrentSourceNaming();

// Whether the database has a table (or query) of this name, compared without
// case. Any failure (no database, closed database) answers false.
bool DbTableExists(const jet::Database& db, const QString& sTableName);
// Whether the record set has a column of this name, compared without case.
bool RsFieldExists(const jet::Recordset& rs, const QString& sFieldName);
// True for every DAO type number but 11 (Long Binary).
bool IsNotLongBinary(int16_t nType);
// The display name of a DAO type number; empty for an unknown number.
QString DataTypeName(int16_t nType);

// The bytes of a binary or memo value, read in chunks. Lets the field copies
// read a record set of this layer or of another back end.
struct ChunkSource {
    QString name;                                          // the field's name
    int32_t size = 0;                                      // FieldSize
    std::function<QByteArray(int32_t offset, int32_t bytes)> read;  // GetChunk
};
ChunkSource ChunksOf(const jet::Field& fld);

// Appends the field's bytes to the (existing, empty) file, 16384 bytes at a
// time. 0 when done; 1 when the field holds nothing (traced, and shown when
// bShowMsg); the VB error number when the file cannot be opened (75) or
// written (57), or the error number of a failing read.
int16_t RsFld_SaveToFile(const ChunkSource& fld, const QString& sFilename, bool bShowMsg);
int16_t RsFld_SaveToFile(const jet::Field& fld, const QString& sFilename, bool bShowMsg);
// The same for a picture: when the first chunk holds the bitmap signature
// "BM" within its first nScanLen bytes, the bytes before it (an OLE wrapper)
// are dropped.
int16_t RsFld_GraphicToFile(const ChunkSource& fld, const QString& sFilename, int16_t nScanLen, bool bShowMsg);
int16_t RsFld_GraphicToFile(const jet::Field& fld, const QString& sFilename, int16_t nScanLen, bool bShowMsg);

// Whether the name holds one of the listed characters of option 2.
bool HasBracketCharacter(const QString& sName);
bool HasBracketCharacter(const QString& sName, const SourceNaming& naming);
// A table or column name as written into the query text ("[Order Details]",
// "dbo.[Orders]"). This text is also the key of selected columns and mapped
// objects; each back end turns the brackets into its own quoting.
QString QuoteSqlName(const QString& sName);
QString QuoteSqlName(const QString& sName, const SourceNaming& naming);
// The older rule of some query builders: brackets only for names with special
// characters or a leading digit.
QString BracketSpecialName(const QString& sName, int16_t nDBType);

QString Access97PermissionsMsg();
QString QuickBooksTypeName();

}
