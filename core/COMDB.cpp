/*
 * Copies field values to files in chunks, writes table and column names into SQL text, and answers
 * small questions about tables, columns and data types. Both field copies wrap their field in a
 * ChunkSource and meet in CopyChunks, which turns a VbError into a traced report and a returned
 * number. Name quoting follows the current source's SourceNaming unless the caller passes one. The
 * existence checks turn a VbError into false.
 */
#include "core/COMDB.h"

#include "core/AppInfo.h"
#include "core/CoreServices.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "platform/DialogService.h"
#include "platform/jet/JetError.h"
#include "text/classPtResource.h"

#include <QFile>

#include <mutex>

namespace COMDB {

namespace {

const QString kModule = QStringLiteral("COMDB::");
// VB's run-time errors for a file that cannot be opened or written.
constexpr int16_t kPathFileAccessError = 75;
constexpr int16_t kDeviceIOError = 57;

QString Bracket(QString text)
{
    // A closing bracket inside the name is doubled so that it does not end the quoted name: a]b
    // becomes [a]]b]. This must come before the outer brackets are added, or the final one would
    // be doubled too.
    text.replace(QLatin1Char(']'), QLatin1String("]]"));
    return QLatin1Char('[') + text + QLatin1Char(']');
}

bool StartsWithDbo(const QString& name)
{
    // The dot is part of the test, so dbo alone or dbowner.Orders does not match, while DBO.Orders
    // does.
    return name.left(4).toUpper() == QLatin1String("DBO.");
}

// A name that ODBC drivers take bare: letters, digits and "_", not starting
// with a digit.
bool IsPlainIdentifier(const QString& name)
{
    // The empty test must come first, because front() needs at least one character.
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (QChar ch : name) {
        if (!(ch.isLetterOrNumber() || ch == QLatin1Char('_')))
            return false;
    }
    return true;
}

}

SourceNaming CurrentSourceNaming()
{
    // The leading :: picks the global function, not the type of the same name in this namespace.
    // An empty std::function throws when called, hence the test before the call.
    const SourceNamingProvider& provider = ::SourceNamingProvider();
    return provider ? provider() : SourceNaming{};
}

bool DbTableExists(const jet::Database& db, const QString& sTableName)
{
    try {
        // IsOpen is tested first, so a closed database answers false without a lookup.
        return db.IsOpen() && db.TableExists(sTableName);
    } catch (const VbError&) {
        return false;
    }
}

bool RsFieldExists(const jet::Recordset& rs, const QString& sFieldName)
{
    try {
        return rs.IsOpen() && rs.FieldIndex(sFieldName) >= 0;
    } catch (const VbError&) {
        return false;
    }
}

bool IsNotLongBinary(int16_t nType)
{
    return nType != jet::dbLongBinary;
}

QString DataTypeName(int16_t nType)
{
    switch (nType) {
    case jet::dbBoolean: return g_objPtResource.ID_BAS_COMDB_DATATYPE_BOOLEAN();
    case jet::dbByte: return g_objPtResource.ID_BAS_COMDB_DATATYPE_BYTE();
    case jet::dbInteger: return g_objPtResource.ID_BAS_COMDB_DATATYPE_INTEGER();
    case jet::dbLong: return g_objPtResource.ID_BAS_COMDB_DATATYPE_LONG();
    case jet::dbCurrency: return g_objPtResource.ID_BAS_COMDB_DATATYPE_CURRENCY();
    case jet::dbSingle: return g_objPtResource.ID_BAS_COMDB_DATATYPE_SINGLE();
    case jet::dbDouble: return g_objPtResource.ID_BAS_COMDB_DATATYPE_DOUBLE();
    case jet::dbDate: return g_objPtResource.ID_BAS_COMDB_DATATYPE_DATE();
    case jet::dbText: return g_objPtResource.ID_BAS_COMDB_DATATYPE_TEXT();
    case jet::dbLongBinary: return g_objPtResource.ID_BAS_COMDB_DATATYPE_LONGBINARY();
    case jet::dbMemo: return g_objPtResource.ID_BAS_COMDB_DATATYPE_MEMO();
    default: return {};
    }
}

// --- reporting -------------------------------------------------------------------

namespace {

void Trace(const QString& text)
{
    if (g_bTraceOn)
        classTrace::Current().Log(text);
}

void ReportError(const QString& procedure, const VbError& error)
{
    classTrace::Current().SysError(procedure, TraceErr::FromVbError(error));
}

}

// --- field copies --------------------------------------------------------------

ChunkSource ChunksOf(const jet::Field& fld)
{
    ChunkSource src;
    src.name = fld.Name();
    src.size = fld.FieldSize();
    // The lambda holds its own copy of the Field, so the reader does not depend on the caller's
    // reference staying alive.
    src.read = [fld](int32_t offset, int32_t bytes) { return fld.GetChunk(offset, bytes); };
    return src;
}

namespace {

// The copy shared by both procedures; scanLen < 0 means no header search.
int16_t CopyChunks(const ChunkSource& src, const QString& sFilename, bool bGraphic, int16_t nScanLen, bool bShowMsg,
                   const QString& procedure)
{
    try {
        // Tested before the file is opened, so an empty field neither creates nor touches it.
        if (src.size < 1) {
            Trace(kModule + procedure + QStringLiteral("() ERROR, FieldSize less than 1 for field '") + src.name
                  + QLatin1Char('\''));
            if (bShowMsg) {
                DialogService::Current().MsgBox(g_objPtResource.ID_BAS_COMDB_ERROR_FIELD_SIZE() + QStringLiteral("  ")
                                                    + g_objPtResource.ID_BAS_COMDB_FIELDNAME_IS() + mod_Chars::LocalizedColon()
                                                    + QLatin1Char(' ') + src.name,
                                                Vb::vbOKOnly, AppInfo::ProgramTitle());
            }
            return 1;
        }
        QFile out(sFilename);
        // Append keeps whatever the file already holds, so two copies into one file end up one
        // after the other.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
            throw VbError(kPathFileAccessError,
                          QStringLiteral("Path/File access error (%1: %2)").arg(sFilename, out.errorString()));
        // The last chunk is cut to what remains: 40,000 bytes are read as 16,384, 16,384 and
        // 7,232.
        for (int32_t offset = 0; offset < src.size; offset += kChunkSize) {
            const int32_t length = std::min(kChunkSize, src.size - offset);
            QByteArray chunk = src.read(offset, length);
            // A short read counts as a failure, so a truncated value is not reported as success.
            // Chunks written before it stay in the file.
            if (chunk.size() != length)
                throw VbError(jet::err::kNoCurrentRecord, jet::Description(jet::err::kNoCurrentRecord));
            // Only the first chunk is searched; later chunks are picture data and are written
            // unchanged.
            if (offset == 0 && bGraphic) {
                if (nScanLen < kChunkSize) {
                    // The pair needs two bytes: never look past the chunk.
                    const int32_t last = std::min<int32_t>(nScanLen, int32_t(chunk.size()) - 1);
                    // Since i stays below last, i + 1 is at most the chunk's final index. For a
                    // 100-byte chunk and nScanLen 300, last is 99, and the final pair tested is
                    // bytes 98 and 99.
                    for (int32_t i = 0; i < last; ++i) {
                        if (chunk[i] == 'B' && chunk[i + 1] == 'M') {
                            Trace(kModule + QStringLiteral("RsFld_GraphicToFile() found bitmap 'BM' header at byte ")
                                  + QString::number(i));
                            // Drops the i bytes before the signature, so B becomes the first byte
                            // written. The loop must stop here, as the indexes have shifted.
                            // Without a match the chunk goes out whole.
                            chunk.remove(0, i);
                            break;
                        }
                    }
                } else {
                    Trace(kModule + QStringLiteral("RsFld_GraphicToFile() Length of data <= ") + QString::number(nScanLen)
                          + QStringLiteral(" bytes,") + QStringLiteral(" therefore we won't look for the 'BM' bitmap formatted header."));
                }
            }
            // Compares with the chunk's size after any header was removed. Flushing each time
            // brings a buffered write failure to light at this chunk.
            if (out.write(chunk) != chunk.size() || !out.flush())
                throw VbError(kDeviceIOError, QStringLiteral("Device I/O error (%1: %2)").arg(sFilename, out.errorString()));
        }
        out.close();
        // Closing can fail as well, so the error state is checked once more before 0 is returned.
        if (out.error() != QFileDevice::NoError)
            throw VbError(kDeviceIOError, QStringLiteral("Device I/O error (%1: %2)").arg(sFilename, out.errorString()));
        return 0;
    } catch (const VbError& e) {
        ReportError(kModule + procedure + QStringLiteral("()"), e);
        return int16_t(e.Number());
    }
}

}

int16_t RsFld_SaveToFile(const ChunkSource& fld, const QString& sFilename, bool bShowMsg)
{
    // The scan length of 0 has no effect, because the search runs only for graphics.
    return CopyChunks(fld, sFilename, false, 0, bShowMsg, QStringLiteral("RsFld_SaveToFile"));
}

int16_t RsFld_SaveToFile(const jet::Field& fld, const QString& sFilename, bool bShowMsg)
{
    try {
        // ChunksOf reads the field's name and size before CopyChunks and its handler are entered,
        // so an error raised there is caught here.
        return RsFld_SaveToFile(ChunksOf(fld), sFilename, bShowMsg);
    } catch (const VbError& e) {
        ReportError(kModule + QStringLiteral("RsFld_SaveToFile()"), e);
        return int16_t(e.Number());
    }
}

int16_t RsFld_GraphicToFile(const ChunkSource& fld, const QString& sFilename, int16_t nScanLen, bool bShowMsg)
{
    return CopyChunks(fld, sFilename, true, nScanLen, bShowMsg, QStringLiteral("RsFld_GraphicToFile"));
}

int16_t RsFld_GraphicToFile(const jet::Field& fld, const QString& sFilename, int16_t nScanLen, bool bShowMsg)
{
    try {
        // Building the source can raise an error outside CopyChunks, as in RsFld_SaveToFile.
        return RsFld_GraphicToFile(ChunksOf(fld), sFilename, nScanLen, bShowMsg);
    } catch (const VbError& e) {
        ReportError(kModule + QStringLiteral("RsFld_GraphicToFile()"), e);
        return int16_t(e.Number());
    }
}

// --- names in SQL text ------------------------------------------------------------

bool HasBracketCharacter(const QString& sName)
{
    return HasBracketCharacter(sName, CurrentSourceNaming());
}

bool HasBracketCharacter(const QString& sName, const SourceNaming& naming)
{
    // An empty list matches nothing, so option 2 then leaves names bare.
    for (QChar ch : naming.sODBCBracketCharacters) {
        if (sName.contains(ch, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString QuoteSqlName(const QString& sName)
{
    return QuoteSqlName(sName, CurrentSourceNaming());
}

QString QuoteSqlName(const QString& sName, const SourceNaming& naming)
{
    // The owner prefix is split off so that it stays outside the brackets, and it is always
    // written in lower case: DBO.Order Details becomes dbo.[Order Details].
    const bool dbo = StartsWithDbo(sName);
    const QString prefix = dbo ? QStringLiteral("dbo.") : QString();
    const QString rest = dbo ? sName.mid(4) : sName;
    // The bracket options apply to ODBC alone; for other source types even a plain name is
    // bracketed.
    if (naming.nDBType != kDBTypeODBC)
        return prefix + Bracket(rest);
    switch (naming.nODBCBracketOption) {
    case 1:
        return prefix + Bracket(rest);
    case 2:
        // The default list includes the digits, so Order1 is bracketed while Orders stays bare.
        return prefix + (HasBracketCharacter(rest, naming) ? Bracket(rest) : rest);
    // Covers option 0 and any unlisted value: Orders_2 stays bare, 2Orders and Order Details are
    // bracketed, and an empty name adds nothing after the prefix.
    default:
        // A name that is not a plain identifier would break the statement
        // bare, so it is bracketed even here.
        return prefix + (rest.isEmpty() || IsPlainIdentifier(rest) ? rest : Bracket(rest));
    }
}

QString BracketSpecialName(const QString& sName, int16_t nDBType)
{
    static const QString full = QStringLiteral(" #$%&()*+-/:;<=>?@\\^_{|}!");
    static const QString shortList = QStringLiteral(" $#-");
    // The source type picks the list: Order/Lines is bracketed for Access only, Order-Lines for
    // every type.
    const QString& list = nDBType == kDBTypeAccess ? full : shortList;
    bool special = false;
    for (QChar ch : list)
        special = special || sName.contains(ch, Qt::CaseSensitive);
    // A leading ASCII digit also counts, so 2Orders becomes [2Orders].
    if (!special && !sName.isEmpty() && sName.front() >= QLatin1Char('0') && sName.front() <= QLatin1Char('9'))
        special = true;
    // No dbo. prefix is split off here: dbo.Order Details becomes [dbo.Order Details], unlike in
    // QuoteSqlName.
    return special ? Bracket(sName) : sName;
}

QString Access97PermissionsMsg()
{
    return g_objPtResource.ID_BAS_COMDB_IF_ACCESS97();
}

QString QuickBooksTypeName()
{
    return g_objPtResource.ID_BAS_COMDB_QB_2003();
}

}
