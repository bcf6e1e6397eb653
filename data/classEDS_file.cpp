// classEDS: the description in the label file, and the SCHEMA.INI of text sources.
#include "data/classEDS.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/mod_Localization.h"
#include "data/EDSStore.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "text/PtText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using jet::DataType;

namespace {
// This table name also serves as the format marker: OpenData calls openDataCurrent when the table
// exists, and turns to the older ExtDataSrc table only when it does not.
const QString kExtDataSrc5 = QStringLiteral("ExtDataSrc5");
}

// Drops and recreates the tables of the description, so saveDataEDS fills empty ones and no row of
// an earlier save is left behind. FilterNew, FSCriteria and SortNew are dropped here too, but no
// CreateTable call below names them; what follows for the criteria is left to
// FSCriteria->CreateTables, which is skipped when there is no FSCriteria object.
void classEDS::CreateTbl_ALL(jet::Database& db)
{
    trace(QStringLiteral("CreateTbl_ALL()"));
    for (const char* t : {"ExtDataSrc5", "Fields", "Tables", "Links", "FilterNew", "FSCriteria", "SortNew"})
        EDSStore::DropTable(db, QString::fromLatin1(t));
    trace(QStringLiteral("CreateTbl_EDS()"));
    // The column names are repeated as plain strings in saveDataEDS and openDataCurrent, and the
    // compiler does not tie the three together. A column that is renamed or added here has to be
    // changed there as well.
    EDSStore::CreateTable(db, kExtDataSrc5,
                          {{"nDBType", DataType::Long},
                           {"sDataSource", DataType::Text},
                           {"sRecordSource", DataType::Text},
                           {"nNumFields", DataType::Long},
                           {"sTxtDelim", DataType::Text},
                           {"bPrntCopiesComeFromEDS", DataType::Boolean},
                           {"sPrntCopiesTableDotField", DataType::Text},
                           {"nPrntCopiesDefaultValue", DataType::Long},
                           {"bPrntCopiesLimitToMax", DataType::Boolean},
                           {"nPrntCopiesMaxValue", DataType::Long},
                           {"nPrntCopiesZeroValueEnum", DataType::Long},
                           {"edsStart", DataType::Long},
                           {"ShowDataWhenSelectingATable", DataType::Long},
                           {"DefaultFSCriterion", DataType::Long},
                           {"nNumTables", DataType::Long},
                           {"nNumLinks", DataType::Long},
                           {"nNumFSCriteria", DataType::Long},
                           {"nODBCBracketOption", DataType::Long},
                           {"sODBCBracketCharacters", DataType::Text},
                           {"bDisableDataPreview", DataType::Boolean},
                           {"sTextFileExtension", DataType::Text}});
    trace(QStringLiteral("CreateTbl_Tables"));
    EDSStore::CreateTable(db, QStringLiteral("Tables"),
                          {{"Index", DataType::Long},
                           {"TableName", DataType::Text},
                           {"FieldCount", DataType::Text},
                           {"Selected", DataType::Boolean},
                           {"FileName", DataType::Text},
                           {"DelimiterType", DataType::Long},
                           {"Delimiter", DataType::Text},
                           {"bUse1stRowAsColumnHeader", DataType::Boolean}});
    trace(QStringLiteral("CreateTbl_Fields"));
    EDSStore::CreateTable(db, QStringLiteral("Fields"),
                          {{"TableName", DataType::Text},
                           {"FieldName", DataType::Text},
                           {"DataType", DataType::Text},
                           {"Key", DataType::Text},
                           {"MaxLength", DataType::Text},
                           {"OrdinalPosition", DataType::Text},
                           {"Selected", DataType::Boolean},
                           {"Index", DataType::Long}});
    trace(QStringLiteral("CreateTbl_Links"));
    EDSStore::CreateTable(db, QStringLiteral("Links"),
                          {{"Index", DataType::Long},
                           {"StartTableName", DataType::Text},
                           {"StartFieldName", DataType::Text},
                           {"StopTableName", DataType::Text},
                           {"StopFieldName", DataType::Text},
                           {"LinkName", DataType::Text}});
    if (FSCriteria)
        FSCriteria->CreateTables(db);
}

// --- writing -------------------------------------------------------------------------

void classEDS::SaveData(jet::Database& db, const LabelIoContext& context)
{
    // An empty name keeps the label file name remembered from the last open or save.
    if (!context.labFN.isEmpty())
        m_sLabFN = context.labFN;
    SaveData(db);
}

void classEDS::SaveData(jet::Database& db)
{
    // A failure reaches the label file's save, which then keeps the old file;
    // the description stays changed until the new file is in place.
    try {
        saveDataEDS(db);
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("classEDS::SaveData_EDS"), TraceErr::FromVbError(e));
        // Set before the exception goes on, so a failed save still counts as unsaved work. A
        // successful save does not clear the flag here either; that is left to SavedOK.
        m_bIsDirty = true;
        throw;
    }
    // These two run only after saveDataEDS has succeeded, because its failure leaves the method
    // through the throw above.
    SaveData_DBEditSet(db);
    SaveData_DBEditList(db);
}

void classEDS::SavedOK() { m_bIsDirty = false; }

// Writes the description in a fixed order: empty tables first, then the single ExtDataSrc5 row
// with the settings and counts, then the tables, links and criteria. The counts matter on reading,
// since openDataCurrent passes them on as the number of rows to fetch.
void classEDS::saveDataEDS(jet::Database& db)
{
    trace(QStringLiteral("SaveData_EDS"));
    CreateTbl_ALL(db);
    {
        // The block ends the recordset's life before the tables, links and criteria are written to
        // the same database.
        jet::Recordset rs = db.OpenRecordset(kExtDataSrc5, jet::RecordsetType::Dynaset);
        rs.AddNew();
        // Takes the column name and value of each setting. A QuickBooks source is stored as a
        // relative path, which openDataCurrent turns back into the full path, and any other source
        // goes through WithoutPassword before it reaches the file.
        auto set = [&rs](const char* c, const QVariant& v) { rs.Fields(QString::fromLatin1(c)).SetValue(v); };
        set("nDBType", static_cast<int32_t>(m_nDBType));
        set("sDataSource", IsThisDatasourceQB(m_sDataSource, true) ? QBInterfaceFileRelativePath() : WithoutPassword(m_sDataSource));
        set("sRecordSource", m_sRecordSource);
        trace(QStringLiteral("SaveData_EDS"));
        trace(QStringLiteral("SelectedFields.count=") + QString::number(SelectedFields.Count()));
        trace(QStringLiteral("SelectedFields2.count=") + QString::number(SelectedFields2.Count()));
        set("nNumFields", SelectedFields.Count());
        set("sTxtDelim", m_sTxtDelim);
        set("bPrntCopiesComeFromEDS", EDSStore::BoolValue(m_bPrntCopiesComeFromEDS));
        set("sPrntCopiesTableDotField", m_sPrntCopiesTableDotField);
        set("nPrntCopiesDefaultValue", m_nPrntCopiesDefaultValue);
        set("bPrntCopiesLimitToMax", EDSStore::BoolValue(m_bPrntCopiesLimitToMax));
        set("nPrntCopiesMaxValue", m_nPrntCopiesMaxValue);
        set("nPrntCopiesZeroValueEnum", m_nPrntCopiesZeroValueEnum);
        set("edsStart", edsStart);
        set("ShowDataWhenSelectingATable", ShowDataWhenSelectingATable);
        set("DefaultFSCriterion", DefaultFSCriterion);
        set("nNumTables", DBTables.Count());
        set("nNumLinks", Links.Count());
        set("nNumFSCriteria", FSCriteria ? FSCriteria->Count() : 0);
        set("nODBCBracketOption", nODBCBracketOption);
        set("sODBCBracketCharacters", sODBCBracketCharacters);
        set("bDisableDataPreview", EDSStore::BoolValue(bDisableDataPreview));
        set("sTextFileExtension", sTextFileExtension);
        // As in DAO, the row begun with AddNew is stored only by Update; without this call the
        // values set above would be lost.
        rs.Update();
    }
    // The selection is held in this object, not in the tables, so each table gets this test to ask
    // which of its fields are selected. On reading, the Selected flag of the fields is what the
    // selection is rebuilt from.
    const auto isSelected = [this](const QString& t, const QString& f) { return IsInSelectedFields(t, f); };
    // Stored numbers start at 1 while the collections start at 0: the table at position 0 is saved
    // as number 1. Links follow the same rule.
    for (int i = 0; i < DBTables.Count(); ++i)
        DBTables.At(i).SaveData(db, i + 1, isSelected);
    for (int i = 0; i < Links.Count(); ++i)
        Links.At(i).SaveData(db, i + 1);
    if (FSCriteria)
        FSCriteria->SaveData(db);
}

// --- reading ---------------------------------------------------------------------------

void classEDS::OpenData(jet::Database& db, const LabelIoContext& context)
{
    OpenData(db, context.labFN, context.objects);
}

// Resets the object, reads whichever format the file holds, then the edit settings. A VbError from
// any of these reads is logged and not passed on, so the label opens with whatever was read up to
// that point. A file with neither table leaves the state that NewData set up.
void classEDS::OpenData(jet::Database& db, const QString& sCfgFName, classAtomCol* objBucket)
{
    NewData();
    // Cleared before the readers run and not after them, because reading can itself change the
    // description: CompareDelimWithSchema sets the flag again when the user takes over the
    // delimiter from SCHEMA.INI.
    m_bIsDirty = false;
    m_sLabFN = sCfgFName;
    trace(QStringLiteral("OpenData_Internal"));
    try {
        if (db.TableExists(kExtDataSrc5)) {
            openDataCurrent(db);
        } else if (db.TableExists(QStringLiteral("ExtDataSrc"))) {
            openDataPre500(db, sCfgFName);
            // Objects of an older file name a column of the one record source.
            if (objBucket)
                for (classAtom* a : objBucket->AtomList()) {
                    const QString c = a->GetDbTableDotField();
                    if (a->GetSVType() != 4)
                        continue;
                    // The column is looked up by field name alone, which is enough because the
                    // older format has one record source. The comparison is case-sensitive. A
                    // column not yet selected is added, so that an object does not refer to an
                    // unselected field.
                    bool selected = false;
                    for (const clsSelectedFields& f : SelectedFields)
                        selected = selected || f.FieldName == c;
                    if (!selected)
                        AddASelectedField(Get_sRecordSource(), c);
                    // The bare column name is replaced by one generated from the record source and
                    // the column, as objects now refer to a table and a field.
                    a->SetDbTableDotField(GenerateFieldName(Get_sRecordSource(), c));
                }
        }
        // Runs after either format, once the tables and fields are in place. An exception from the
        // readers skips it.
        if (FSCriteria)
            FSCriteria->AfterRead(*this);
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("classEDS::OpenData_Internal"), TraceErr::FromVbError(e));
    }
    // Each of the two reads has its own try block, so a failure in one does not stop the other,
    // and both run even when the description itself could not be read.
    for (void (classEDS::*read)(jet::Database&) : {&classEDS::OpenData_DBEditSet, &classEDS::OpenData_DBEditList}) {
        try {
            (this->*read)(db);
        } catch (const VbError& e) {
            classTrace::Current().SysError(QStringLiteral("classEDS::OpenData"), TraceErr::FromVbError(e));
        }
    }
    // Both readers replace a QuickBooks source with QBInterfaceFilePath(), so this plain
    // comparison recognises it whichever format the file had.
    if (m_sDataSource == QBInterfaceFilePath()
        && !mod_Localization::IsQuickBooksAllowedForTargetLanguage(g_LangSchemeName)) {
        DialogService::Current().MsgBox(PtText("ID_CLASSEDS_String24"), Vb::vbCritical, PtText("ID_CLASSEDS_String25"));
        // The data source goes; the label's objects stay.
        Set_nDBType(0);
        Set_sDataSource(QString());
        Set_sRecordSource(QString());
        DBTables.Clear();
        SelectedFields.Clear();
        if (FSCriteria)
            FSCriteria->Clear();
    }
    NewCaseOpened = true;
}

void classEDS::openDataCurrent(jet::Database& db)
{
    trace(QStringLiteral("OpenData_EDS_Current"));
    trace(QStringLiteral("OpenData_EDS_Current()"));
    // Start at zero so that each count has a defined value even if the row does not supply one;
    // zero then stands for no rows to fetch.
    int32_t nTables = 0, nLinks = 0, nCriteria = 0;
    {
        jet::Recordset rs = db.OpenRecordset(kExtDataSrc5, jet::RecordsetType::Snapshot);
        // An empty table is not an error: the values from NewData stay, and neither the tables and
        // links nor SCHEMA.INI are looked at.
        if (rs.Eof())
            return;
        EDSStore::Row row(rs);
        // Has to be read before the source, since the treatment of backslashes below depends on
        // the type.
        row.Short("nDBType", m_nDBType);
        QString source;
        // The one column the reader insists on. If it is missing, the error raised here ends the
        // read and is logged in OpenData, while the results of the other column reads are ignored.
        if (!row.Text("sDataSource", source))
            jet::Raise(3265, QStringLiteral("sDataSource"));
        if (IsThisDatasourceQB(source, true)) {
            m_sDataSource = QBInterfaceFilePath();
        } else {
            // File paths are kept with forward slashes, so C:\Data\parts.mdb becomes
            // C:/Data/parts.mdb. An ODBC connect string is left alone, because a backslash in it
            // can be part of a value, such as a server and instance name.
            if (m_nDBType != kODBC)
                source.replace(QLatin1Char('\\'), QLatin1Char('/'));
            m_sDataSource = WithoutPassword(source);
        }
        row.Text("sRecordSource", m_sRecordSource);
        row.Text("sTxtDelim", m_sTxtDelim);
        row.Bool("bPrntCopiesComeFromEDS", m_bPrntCopiesComeFromEDS);
        row.Text("sPrntCopiesTableDotField", m_sPrntCopiesTableDotField);
        row.Long("nPrntCopiesDefaultValue", m_nPrntCopiesDefaultValue);
        row.Bool("bPrntCopiesLimitToMax", m_bPrntCopiesLimitToMax);
        row.Long("nPrntCopiesMaxValue", m_nPrntCopiesMaxValue);
        row.Long("nPrntCopiesZeroValueEnum", m_nPrntCopiesZeroValueEnum);
        row.Long("nODBCBracketOption", nODBCBracketOption);
        row.Text("sODBCBracketCharacters", sODBCBracketCharacters);
        row.Bool("bDisableDataPreview", bDisableDataPreview);
        row.Text("sTextFileExtension", sTextFileExtension);
        row.Long("edsStart", edsStart);
        row.Long("ShowDataWhenSelectingATable", ShowDataWhenSelectingATable);
        row.Long("DefaultFSCriterion", DefaultFSCriterion);
        row.Long("nNumTables", nTables);
        row.Long("nNumLinks", nLinks);
        row.Long("nNumFSCriteria", nCriteria);
    }
    SelectedFields.Clear();
    SelectedFields2.Clear();
    DBTables.Clear();
    // Rebuilds the tables and, from the Selected flag of their fields, both selection lists. The
    // stored nNumFields is not used for this. The table must be read before it is added, because
    // its name, the key in DBTables, comes from the row.
    EDSStore::ForEachStoredRow(db, QStringLiteral("Tables"), nTables, std::nullopt, [&](const jet::Recordset& rs) {
        auto t = std::make_shared<clsTable>();
        t->OpenData(db, rs);
        DBTables.Add(t, t->TableName);
        for (const clsField& f : t->Fields)
            if (f.Selected) {
                AddASelectedField(t->TableName, f.FieldName);
                AddASelectedField2(t->TableName, f.FieldName);
            }
    });
    trace(QStringLiteral("OpenData_EDS_Current"));
    trace(QStringLiteral("SelectedFields.count=") + QString::number(SelectedFields.Count()));
    trace(QStringLiteral("SelectedFields2.count=") + QString::number(SelectedFields2.Count()));
    bCheckField = true;
    Links.Clear();
    EDSStore::ForEachStoredRow(db, QStringLiteral("Links"), nLinks, std::nullopt, [&](const jet::Recordset& rs) {
        clsLink l;
        l.OpenData(rs);
        // The key is copied before the link is moved. Passing l.LinkName in the same call as
        // std::move(l) could hand over a string that has already been emptied.
        const QString key = l.LinkName;
        Links.Add(std::move(l), key);
    });
    if (FSCriteria) {
        FSCriteria->Clear();
        FSCriteria->OpenData(db, nCriteria);
    }
    // Comes last because it needs the source, record source and delimiter read above. It may ask
    // the user a question and may mark the label as changed.
    if (m_nDBType == kText)
        CompareDelimWithSchema();
}

// Reads the older single-row format and turns it into the current model: one source, one table,
// and the old filter and sort as criteria. Errors of the source part are caught here, so OpenData
// still goes on to convert the label's objects.
void classEDS::openDataPre500(jet::Database& db, const QString& sCfgFName)
{
    trace(QStringLiteral("OpenData_Pre500_EDS"));
    trace(QStringLiteral("OpenData_Pre500_EDS()"));
    // A source that cannot be read is reported; the old filter and sort are read all the same.
    try {
        jet::Recordset rs = db.OpenRecordset(QStringLiteral("ExtDataSrc"), jet::RecordsetType::Snapshot);
        if (!rs.Eof()) {
            EDSStore::Row row(rs);
            row.Short("nDBType", m_nDBType);
            QString source;
            if (!row.Text("sDataSource", source))
                jet::Raise(3265, QStringLiteral("sDataSource"));
            if (IsThisDatasourceQB(source, true)) {
                m_sDataSource = QBInterfaceFilePath();
            } else {
                m_sDataSource = source;
                if (m_nDBType != kODBC)
                    m_sDataSource.replace(QLatin1Char('\\'), QLatin1Char('/'));
            }
            // A source beside the label file ("./parts.mdb").
            if (m_sDataSource.startsWith(QLatin1String("./"))) {
                // With the label C:\Labels\a.lab, the source ./parts.mdb becomes
                // C:/Labels/parts.mdb. A label name without any folder gives just parts.mdb.
                // Backslashes were converted above for sources other than ODBC, so .\parts.mdb is
                // matched as well.
                QString folder = sCfgFName;
                folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
                const qsizetype p = folder.lastIndexOf(QLatin1Char('/'));
                m_sDataSource = (p < 0 ? QString() : folder.left(p + 1)) + m_sDataSource.mid(2);
            }
            row.Text("sRecordSource", m_sRecordSource);
            int16_t count = 0;
            row.Short("nNumFields", count);
            row.Text("sTxtDelim", m_sTxtDelim);
            m_colFldN.clear();
            // The names sit in numbered columns counted from 0: a count of 3 reads FieldName0,
            // FieldName1 and FieldName2. A column that yields no text is passed over. The pointer
            // from constData() is valid only within this one call, as the byte array behind it is
            // a temporary.
            for (int i = 0; i < count; ++i) {
                QString name;
                if (row.Text(QStringLiteral("FieldName%1").arg(i).toLatin1().constData(), name))
                    m_colFldN << name;
            }
        }
        if (m_nDBType == kText)
            CompareDelimWithSchema();
    } catch (const VbError& e) {
        classTrace::Current().SysError(QStringLiteral("classEDS::OpenData_Pre500_EDS"), TraceErr::FromVbError(e));
    }
    trace(QStringLiteral("OpenData_Pre500_SortFilter"));
    // These settings are not read from the older table, so they get fixed starting values.
    edsStart = 0;
    ShowDataWhenSelectingATable = 0;
    DefaultFSCriterion = 0;
    DBTables.Clear();
    const auto step = [](const auto& run) { classTrace::Guarded(QStringLiteral("classEDS::OpenData_Pre500_SortFilter"), run); };
    // Without a source there is nothing to read columns from, so no table is added; the filter and
    // sort below are still attempted.
    if (!m_sDataSource.isEmpty())
        step([&] {
            // The old record source becomes the one table, its columns read from the source.
            AddATable(m_sDataSource, m_sRecordSource, GetDelimiterType(m_sTxtDelim), m_sTxtDelim, true);
            CloseDB();
        });
    // Placed after the table has been added, because the criteria are given this object to work
    // with.
    if (FSCriteria)
        step([&] { FSCriteria->OpenDataPre500(db, *this); });
}

// --- delimited text ------------------------------------------------------------------------

int32_t classEDS::GetDelimiterType(const QString& sChar)
{
    if (sChar == QLatin1String(","))
        return 0;
    if (sChar == QLatin1String("\t"))
        return 1;
    if (sChar == QLatin1String(" "))
        return 2;
    if (sChar == QLatin1String(";"))
        return 3;
    return 4;
}

// Relies on StripFileName returning the folder with its closing slash, since the name is appended
// directly. With no folder the result is the bare SCHEMA.INI, which WriteSchema recognises and
// does not write.
QString classEDS::schemaFile() const
{
    QString source = m_sDataSource;
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString folder = StripFileName(ResolveDBName(source));
    return folder + QStringLiteral("SCHEMA.INI");
}

// Both members are set before WriteSchema is called, because it takes the delimiter and the header
// setting from them. SCHEMA.INI is written even when the delimiter is unchanged;
// CompareDelimWithSchema depends on that to overwrite a differing entry.
void classEDS::SetTxtDelim(const QString& sText, bool bUse1stRow)
{
    if (sText != m_sTxtDelim)
        m_bIsDirty = true;
    m_sTxtDelim = sText;
    bUse1stRowAsColumnHeader = bUse1stRow;
    WriteSchema();
}

namespace {
// The section of a table: its file name, found in the folder when it is there.
QString SectionOf(const QString& folder, const QString& table)
{
    // Table names carry # in place of the dot, and the folder is searched because that cannot
    // always be undone from the name alone. For the table a#b#csv the file a#b.csv is found here,
    // whereas the plain replacement below would give a.b.csv.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& f : files) {
        QString t = f;
        t.replace(QLatin1Char('.'), QLatin1Char('#'));
        if (t == table)
            return f;
    }
    QString s = table;
    s.replace(QLatin1Char('#'), QLatin1Char('.'));
    return s;
}

// A section name of SCHEMA.INI: a file name of letters, digits and a few marks.
bool IsSchemaSectionName(const QString& name)
{
    // Brackets, semicolons, equals signs, slashes and line breaks are absent on purpose of the
    // rule: a name with one of them could break the section line or point to another folder.
    static const QString marks = QStringLiteral(" ._-#()+,&'@!$%~");
    // Tested separately because all_of is true for an empty range, so an empty name would
    // otherwise pass.
    if (name.trimmed().isEmpty())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber() || marks.contains(c); });
}

// Gives the Format value that CompareDelimWithSchema translates back, so the two have to be
// changed together. A comma and a tab have names of their own; a vertical bar becomes
// Delimited(|).
QString FormatOf(const QString& delim)
{
    if (delim == QLatin1String(","))
        return QStringLiteral("CSVDelimited");
    if (delim == QLatin1String("\t"))
        return QStringLiteral("TabDelimited");
    return QStringLiteral("Delimited(") + delim + QLatin1Char(')');
}
}

// Writes the delimiter and header setting of the current source into the SCHEMA.INI beside it.
// True means written or nothing to write; false means refused, with a message, or failed, with a
// log entry only.
bool classEDS::WriteSchema()
{
    // A connect string, or a name without a folder, names no folder to write into.
    if (m_sDataSource.isEmpty() || fnbIsODBC())
        return true;
    const QString file = schemaFile();
    if (QFileInfo(file).fileName() == file)
        return true;
    const QString folder = QFileInfo(file).absolutePath();
    QString file_;
    StripFileName(m_sDataSource, &file_);
    const QString table = m_sRecordSource.isEmpty() ? file_ : m_sRecordSource;
    if (table.isEmpty())
        return true;
    const QString section = SectionOf(folder, table);
    // Refused outright, with a message: a section that is not a plain file name, and a link
    // where the file belongs.
    QString refused;
    if (!IsSchemaSectionName(section))
        refused = PtText("ID_CLS_EDS_SCHEMA_SECTION_REFUSED").arg(section, QDir::toNativeSeparators(file));
    else if (AtomicFile::IsLink(file))
        refused = PtText("ID_CLS_EDS_SCHEMA_LINK_REFUSED").arg(QDir::toNativeSeparators(file));
    if (!refused.isEmpty()) {
        trace(QStringLiteral("WriteSchema: ") + refused);
        DialogService::Current().MsgBox(refused, Vb::vbExclamation | Vb::vbOKOnly, AppInfo::ProgramTitle());
        return false;
    }
    IniFile ini;
    QString error;
    // The file is loaded first because one SCHEMA.INI serves all text files of its folder. Each
    // step runs only if the ones before it succeeded, so Save is not reached after a failed load
    // or a rejected value, and error describes the step that failed. Links are refused again in
    // Load and Save, independently of the check above.
    bool ok = ini.Load(file, &error, AtomicFile::Links::Refuse);
    ok = ok && ini.SetValue(section, QStringLiteral("Format"), FormatOf(m_sTxtDelim), &error);
    ok = ok && ini.SetValue(section, QStringLiteral("ColNameHeader"),
                            bUse1stRowAsColumnHeader ? QStringLiteral("true") : QStringLiteral("false"), &error);
    ok = ok && ini.Save(file, &error, AtomicFile::Links::Refuse);
    // A folder that cannot be written is no error the user is told of.
    if (!ok)
        classTrace::Current().SysError(QStringLiteral("classEDS::WriteSchema"),
                                       TraceErr{75, file + QStringLiteral(": ") + error, QString()}, false);
    return ok;
}

// Compares the label's delimiter with the Format entry in SCHEMA.INI and lets the user decide when
// they differ. Both readers call it at the end of reading a text source.
void classEDS::CompareDelimWithSchema()
{
    const QString file = schemaFile();
    const QString folder = QFileInfo(file).absolutePath();
    QString filePart;
    StripFileName(m_sDataSource, &filePart);
    const QString table = filePart.isEmpty() ? m_sRecordSource : filePart;
    if (table.isEmpty())
        return;
    IniFile ini;
    ini.Load(file);
    const QString format = ini.Value(SectionOf(folder, table), QStringLiteral("Format"), QString()).left(79);
    // Without an entry the label's own delimiter is written there.
    if (format.isEmpty()) {
        WriteSchema();
        return;
    }
    // Starting from the label's own delimiter means that a Format value not recognised below
    // counts as a match, and no question is asked.
    QString delim = m_sTxtDelim;
    // In Delimited(|) the text up to the bracket takes positions 0 to 9, the delimiter is at 10
    // and the closing bracket at 11, hence the minimum size of 12. Delimited() with nothing inside
    // is too short and leaves the delimiter as it was.
    if (format == QLatin1String("CSVDelimited"))
        delim = QStringLiteral(",");
    else if (format == QLatin1String("TabDelimited"))
        delim = QStringLiteral("\t");
    else if (format.contains(QLatin1String("Delimited(")) && format.size() >= 12 && format.at(11) == QLatin1Char(')'))
        delim = format.at(10);
    if (delim == m_sTxtDelim)
        return;
    const int answer = DialogService::Current().MsgBox(
        PtText("ID_CLS_EDS_DELIM_IN_CONFIG_FILE_NO_MATCH_SCHEMA") + QStringLiteral("\r\n") + PtText("ID_CLS_EDS_WANT_OVERWRITE_SCHEMA")
            + mod_Chars::LocalizedColon() + QStringLiteral(" [") + QDir::toNativeSeparators(file) + QLatin1Char(']'),
        Vb::vbQuestion | Vb::vbYesNo, AppInfo::ProgramTitle());
    // Suppose the label has a semicolon and the file says CSVDelimited. Yes writes Delimited(;) to
    // the file; No makes the label use the comma.
    if (answer == Vb::vbYes) {
        // Rewriting SCHEMA.INI does not alter the label, so the flag is put back to what it was
        // before the call.
        const bool dirty = m_bIsDirty;
        SetTxtDelim(m_sTxtDelim, bUse1stRowAsColumnHeader);
        m_bIsDirty = dirty;
    } else {
        m_sTxtDelim = delim;
        // The delimiter now differs from the one stored in the label file, so the label has to be
        // saved to keep it.
        m_bIsDirty = true;
    }
}
