#pragma once
// classEDS: the data source of a label document. It holds where the
// document's variable data comes from (source type, file, folder or ODBC
// connect text, record source), what was chosen of it (tables with their
// columns, links, selected columns, named criteria), the copies-per-record
// and text-source settings, and the live connection to the source. It opens
// the source, lists its tables and columns, validates the description,
// builds its statement and returns record sets; it keeps the description in
// the label file beside the document's other tables.

#include "data/EDSCriteria.h"
#include "data/KeyedCollection.h"
#include "data/clsField.h"
#include "data/clsLink.h"
#include "data/clsTable.h"
#include "model/LabelTableOwner.h"
#include "platform/source/SourceDb.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class classAtomCol;
class classRSStuff;

class classEDS : public LabelTableOwner {
public:
    // Source type codes.
    enum : int16_t {
        kAccess = 0, kBtrieve = 1, kDBaseIV = 2, kDBaseIII = 3, kExcel5 = 4, kExcel4 = 5, kExcel3 = 6,
        kFoxPro26 = 7, kFoxPro25 = 8, kFoxPro20 = 9, kParadox4 = 10, kParadox3 = 11, kText = 12, kODBC = 13,
        kDBase5 = 15, kParadox5 = 16, kExcel97 = 17, kQuickBooks = 19
    };

    classEDS();
    ~classEDS() override;
    classEDS(const classEDS&) = delete;
    classEDS& operator=(const classEDS&) = delete;

    // --- public collections ---------------------------------------------------
    KeyedCollection<clsTable> DBTables;                  // keyed by TableName
    KeyedCollection<clsLink> Links;                      // keyed by LinkName
    KeyedCollection<clsSelectedFields> SelectedFields;   // keyed by the display name
    KeyedCollection<clsSelectedFields> SelectedFields2;  // the selection as last read
    std::unique_ptr<IEDSCriteria> FSCriteria;            // null while criteria are not available
    bool bError3027 = false;
    bool bCheckField = false;
    bool bPasswordCanceled = false;

    // --- construction and reset -----------------------------------------------
    void NewData();
    void StartAsNew();
    // A data source that an example label keeps beside itself ("./Parts.csv") is taken from the
    // examples folder when it is there.
    void ExampleLabFileWasJustOpened();

    // --- source and record source ---------------------------------------------
    QString Get_sDataSource() const { return m_sDataSource; }
    void Set_sDataSource(const QString& sDataSource);
    // Direct write: no dirty flag, no close. A password entry is never kept.
    QString sDataSource() const { return m_sDataSource; }
    void SetsDataSource(const QString& s);
    QString Get_sRecordSource() const { return m_sRecordSource; }
    void Set_sRecordSource(const QString& sRecordSource);
    void UserChangedRecordSource() { m_bLocalCacheHasBeenFetched = false; }

    // --- QuickBooks tables of this description fetched into the cache ---------------------------
    // Forgets them: the next query fetches its tables again.
    void SetRefetchQBFlag();
    // Entry 0 is never compared; an emptied entry keeps its place, so an empty name counts as fetched.
    bool QBTableFetched(const QString& sTable) const { return m_asQBFetchedSources.indexOf(sTable, 1) >= 1; }
    void SetQBTableFetched(const QString& sTable, bool bFetched);
    void SetLocalCacheHasBeenFetched(bool b) { m_bLocalCacheHasBeenFetched = b; }
    // The QuickBooks check of the print and preview commands: a source read completely asks
    // whether to fetch again; one not read completely is fetched again by the job.
    void CheckQBBeforePrinting();
    void SetDirty(bool bVal) { m_bIsDirty = bVal; }
    bool Get_bIsDirty() const { return m_bIsDirty; }
    bool Get_bIsDBOpen() const { return m_bIsDBOpen; }
    QString FieldsWereLoadedFor() const { return m_sFieldsWereLoadedFor; }
    // Only a directly opened SQLite file can be written.
    bool IsDataSourceWritable() const;
    bool IsDataSourceWritableOneTable() const;

    // --- source types, connect texts and paths --------------------------------
    int32_t Get_nDBType() const;
    void Set_nDBType(int32_t& nDBType);
    void Set_nDBType(int32_t&& nDBType) { int32_t n = nDBType; Set_nDBType(n); }
    struct TypeEntry {
        QString text;
        int32_t code;
    };
    // The wizard's type list and the index of the target's entry.
    static QList<TypeEntry> DBTypeList(bool bQuickBooksAllowed);
    int16_t LoadDBTypes(QList<TypeEntry>& entries, int32_t& nTarget) const;
    static QString ODBC_4CHARS() { return QStringLiteral("ODBC"); }
    QString GetTypeName() const;
    QString GetConnectString() const;
    bool fnbIsAccess(std::optional<int32_t> n = {}) const;
    bool fnbIsODBC(std::optional<int32_t> n = {}) const;
    bool fnbIsText(std::optional<int32_t> n = {}) const;
    bool fnbIsQuickBook(std::optional<int32_t> n = {}) const;
    bool fnbIsExcel(std::optional<int32_t> n = {}) const;
    bool fnbIsDBase(std::optional<int32_t> n = {}) const;
    bool fnbIsParadox(std::optional<int32_t> n = {}) const;
    bool MustBeStripped() const;
    // The folder part (up to and including the last "/") and, in sFileOnly,
    // the file name in table form (every "." made "#").
    static QString StripFileName(const QString& rsFullName, QString* sFileOnly = nullptr);
    QString ResolveDBName(const std::optional<QString>& vFName = {}) const;
    static QString fnGetDSN(const QString& connect);
    QString GetDatabasePath() const;
    QString Get_sPrettyNameForDataSource() const;
    QString Get_sPrefixAdjectiveWordForEDS(bool bCapitalize) const;
    // A connect text without its PWD entry.
    static QString WithoutPassword(const QString& connect);
    // The data-source block of the program summary (type, source, table, open or not, how
    // many objects of the current document take external data).
    QString GetSummary() const;
    // The record source, or a marker when the description holds several tables.
    QString Get_PrettySummaryOfSelectedTableNames() const;
    // The label file the description belongs to (for relative sources).
    void SetLabelFileName(const QString& s) { m_sLabFN = s; }
    QString LabelFileName() const { return m_sLabFN; }

    // --- opening and closing ----------------------------------------------------
    bool OpenDB(QString& sFile);
    bool OpenDB(const QString& sFile)
    {
        QString s = sFile;
        return OpenDB(s);
    }
    bool CloseDB();
    // Closes the source and opens it again by the stored data source (a copy of it).
    void ReConnectDB();
    // True while the source is open; otherwise False with " - no database is open - " as the last error.
    bool fnbCheckDBOpen();
    // The password the next opening of an ODBC source logs in with (memory only).
    void SetSourcePassword(const QString& sPassword) { m_sLastPassword = sPassword; }
    const QString& SourcePassword() const { return m_sLastPassword; }
    bool IfGoodToGo();
    void PrepareThyself();
    bool IsEDSReady = false;
    // The command line's "-PW" password and whether the command line prints (the program-wide
    // command-line values, which the opening reads).
    static void SetCommandLinePassword(const QString& sPassword, bool bPrinting);
    QString LastError() const { return m_sLastError; }
    int32_t LastErrorNumber() const { return m_nLastError; }
    // The open source (null while closed).
    source::Connection* Connection() const { return m_dbCurrent.get(); }

    // --- tables and columns -----------------------------------------------------
    // The tables (and, for Access, queries) of the open source; false when closed.
    bool LoadTables(QStringList& names);
    QList<clsTable*> GetTables() const;
    // The columns of the record source in the open source (nothing when none).
    std::optional<QList<source::Column>> GetFields();
    void AddATable(const QString& sDBName, const QString& sTableName, int32_t nDelimiterType, const QString& sDelimiter,
                   bool bUse1stRowAsColumnHeader);
    // The columns of one table, opened as AddATable opens it; the description's tables stay as they are.
    std::optional<QList<source::Column>> GetFieldsOfATable(const QString& sDBName, const QString& sTableName,
                                                           int32_t nDelimiterType, const QString& sDelimiter,
                                                           bool bUse1stRowAsColumnHeader);
    bool LoadFields();

    // --- selection and links ----------------------------------------------------
    void AddASelectedField(const QString& sTableName, const QString& sFieldName);
    void AddASelectedField2(const QString& sTableName, const QString& sFieldName);
    QString GenerateFieldName(const QString& sTableName, const QString& sFieldName) const;
    void FillcolFldN();
    QStringList colFldN() const { return m_colFldN; }
    bool IsInSelectedTables(const QString& sTableName) const;
    bool IsInSelectedFields(const QString& sTableName, const QString& sFieldName) const;
    bool IsInSelectedTablesAndFields(const QString& sTableName, const QString& sFieldName) const;
    bool TableIsSelected(const QString& sTableName) const;
    bool IsASelectedTable(const QString& sTableName) const { return DBTables.Contains(sTableName); }
    clsTable* GetTheTable(const QString& sTableName) const { return DBTables.Find(sTableName); }
    QStringList GetTableFields(QString sTableName);
    QList<int32_t> GetTableFieldTypes(const QString& sTableName) const;
    int32_t GetTableFieldType(const QString& sTableName, const QString& sFieldName) const;
    int16_t MaxFieldCount() const;
    bool AddALink(const QString& sT1Name, const QString& sF1Name, const QString& sT2Name, const QString& sF2Name,
                  bool bShowMsg);
    bool LinkExists(const QString& sLinkEnd1, const QString& sLinkEnd2) const;
    bool ItemHasForbiddenThings(const QString& strToBeChecked) const;
    // The wizard's table list: (item text, checked) pairs in item order.
    using TableListItems = QList<std::pair<QString, bool>>;
    void CheckOrphanedLinksAndFields(const TableListItems& items = {});
    bool bNeedToCheckOrphans = false;

    // --- validation ---------------------------------------------------------------
    bool DataValidation(bool bShowMsg, QString& sErrorMsg);
    bool LinkValidation(bool bShowMsg, QString& sErrorMsg);
    // After the wizard: mappings (and the copies column) that name a column no longer selected
    // are cleared, or with one table taken to its column of that name; a box asks the user to
    // check the mappings when one was cleared.
    void CheckMappedFields(classAtomCol* bucket);
    // Whether the record set's columns can be read (false for none); never reports.
    static bool IsFieldsOK(const std::shared_ptr<source::Recordset>& myRS);

    // --- statement ------------------------------------------------------------------
    QString GetFullSQL(QString& sFilterName, QString& sSortName, bool bShowMsg, int32_t nPromptMode);
    QString GetFullSQL() { QString f, s; return GetFullSQL(f, s, false, 0); }
    QString GetFullSQLShow();
    QString GetWhereSQL(QString& sFilterName, int32_t nPromptMode);
    QString GetOrderBySQL(QString& sSortName);
    QString GetSelectSQL() const;
    QString GetFromSQL() const;
    QString GetLinkSQL() const;
    QStringList GetReorderedTableNames() const;
    static QString GetAlias(const QString& sTableName, const QString& sFieldName, const QString& sTextFileExtension);
    QString GetAlias(const QString& sTableName, const QString& sFieldName) const
    {
        return GetAlias(sTableName, sFieldName, sTextFileExtension);
    }
    // The aliases of the selected columns in order, made unique.
    QStringList SelectAliases() const;
    QString GetPrettyFieldName(const clsSelectedFields& f) const;
    QString GetPrettyFieldName2(const QString& sTableName, const QString& sFieldName) const;
    QString GetTableAndFieldNameFromAlias(const QString& sName) const;
    QString GetTableName(const QString& sColumnName) const;
    bool IsTableSelected(const QString& sTableName) const;
    // Names as the description shows them ("[T].[C]"), values written as text.
    SqlNames displayNames() const;
    // The statement as the open back end runs it, with its values bound.
    struct Statement {
        QString sql;
        QVariantList params;
    };
    std::optional<Statement> BuildStatement(QString& sFilterName, QString& sSortName, bool bShowMsg,
                                            int32_t nPromptMode);
    // The same statement in its parts, each with its keyword ("SELECT ...", "FROM ...",
    // "WHERE ..." or "", "ORDER BY ..." or ""); the bound values belong to the WHERE part.
    struct StatementParts {
        QString select, from, where, order;
        QVariantList params;
        // The parts joined into one statement.
        QString Sql() const
        {
            return select + QLatin1Char(' ') + from + QLatin1Char(' ') + where + QLatin1Char(' ') + order;
        }
    };
    std::optional<StatementParts> BuildStatementParts(QString& sFilterName, QString& sSortName, bool bShowMsg,
                                                      int32_t nPromptMode);
    // A table or column name as the open back end quotes it ("dbo." kept apart).
    QString QuoteForSource(const QString& sName) const;

    // --- record sets ------------------------------------------------------------------
    bool Get_RS(std::shared_ptr<source::Recordset>& rsReturned, int32_t intForceFetchData, bool& bTop10, bool bShowMsg,
                bool bMultiTable);
    // A statement that asks for too many columns is tried once more with fewer; the caller's
    // variable then holds the statement that ran. bTop10 and bMultiTable go to the QuickBooks
    // refresh: at most 200 records a table, and every table of the description or only the
    // record source.
    std::shared_ptr<source::Recordset> Get_RS_BySQL(QString& sSQL, const QVariantList& params = {}, bool bTop10 = false,
                                                    bool bMultiTable = true);
    std::shared_ptr<source::Recordset> Get_RS_BySQL(const QString& sSQL, const QVariantList& params = {},
                                                    bool bTop10 = false, bool bMultiTable = true);
    // 1 the statement runs, 0 it fails, -1 the source could not be opened.
    int Column_Exists_BySQL(const QString& sSQL);
    void ReSetCurrentRecord2Nothing() { rsCurrent.reset(); }
    std::shared_ptr<source::Recordset> rsCurrent;
    QString RSCurrentSQL() const { return m_sRSCurrentSQL; }
    bool DataIsEdited = false;

    // --- label file -----------------------------------------------------------------------
    void OpenData(jet::Database& db, const LabelIoContext& context) override;
    void SaveData(jet::Database& db, const LabelIoContext& context) override;
    void SavedOK() override;
    bool HasChanges() const override { return m_bIsDirty; }
    void OpenData(jet::Database& db, const QString& sCfgFName, classAtomCol* objBucket);
    void SaveData(jet::Database& db);
    void CreateTbl_ALL(jet::Database& db);
    static bool IsThisDatasourceQB(const QString& sPath, bool bCheckLegacy);
    // The QuickBooks cache: file name, full path (the data folder's copy), stored form.
    static QString QBInterfaceFileName();
    static QString QBInterfaceFilePath();
    static QString QBInterfaceFileRelativePath();

    // --- delimited text ---------------------------------------------------------------------
    void SetTxtDelim(const QString& sText, bool bUse1stRowAsColumnHeader);
    QString GetTxtDelim() const { return m_sTxtDelim; }
    static int16_t GetTextTypeIndex() { return kText; }
    static int32_t GetDelimiterType(const QString& sChar);
    // False when SCHEMA.INI could not be written (reported).
    bool WriteSchema();
    void CompareDelimWithSchema();

    // --- copies per record and other stored settings ------------------------------------------
    bool PrntCopiesComeFromEDS() const { return m_bPrntCopiesComeFromEDS; }
    void SetPrntCopiesComeFromEDS(bool b);
    QString PrntCopiesTableDotField() const { return m_sPrntCopiesTableDotField; }
    void SetPrntCopiesTableDotField(const QString& s);
    int32_t PrntCopiesDefaultValue() const { return m_nPrntCopiesDefaultValue; }
    void SetPrntCopiesDefaultValue(int32_t n);
    int32_t PrntCopiesMaxValue() const { return m_nPrntCopiesMaxValue; }
    void SetPrntCopiesMaxValue(int32_t n);
    bool PrntCopiesLimitToMax() const { return m_bPrntCopiesLimitToMax; }
    void SetPrntCopiesLimitToMax(bool b);
    int32_t PrntCopiesZeroValueEnum() const { return m_nPrntCopiesZeroValueEnum; }
    void SetPrntCopiesZeroValueEnum(int32_t n);
    bool PrntCopies_IsReadyToGo() const { return !m_sPrntCopiesTableDotField.isEmpty(); }
    int32_t edsStart = 0;
    int32_t ShowDataWhenSelectingATable = 0;
    int32_t DefaultFSCriterion = 0;
    bool IsQuickBooks = false;
    bool NewCaseOpened = false;
    bool ShowTop10 = true;
    QString sTextFileExtension = QStringLiteral("TXT");
    bool bEDSFullyRead = false;
    bool bCreateNewCanceled = false;
    bool bRefreshQBData = false;
    bool bQBDataFetchCanceled = false;
    int32_t nODBCBracketOption = 0;
    QString sODBCBracketCharacters;
    bool bDisableDataPreview = false;
    bool bUse1stRowAsColumnHeader = true;

    // --- records of a run (printing, preview, the copies dialog) -----------------------------
    // Loads the record on which rs stands into the objects (the current document's when
    // bucket is null) and works out its copies.
    void ExtractDataForThisRow(const source::Recordset& rs, classAtomCol* bucket = nullptr);
    // The trimmed text of the first non-binary column named sTableDotField; "" when none.
    QString GetStringDataForGivenColumn(const source::Recordset& rs, const QString& sTableDotField);
    // The copies of the record on which rs stands, by the copies settings.
    int32_t ExtractPrintNumCopiesForCurrentRecord(const source::Recordset& rs);
    int32_t PrntCopies_NumCopiesForCurrentRow() const { return m_nPrntCopies_NumCopiesForCurrentRow; }
    // The copies rule on one column text (the record's copies when they come from the column).
    int32_t CopiesForColumnText(const QString& sText) const;
    // Fills a run's record set with every record of the description's query (print mode
    // intRsPrintMode); false when the query failed. Kept as it is while the data is fully read.
    bool EnsureRsMetaObjIsPopulatedWithAll(classRSStuff& objRsMeta, int32_t intRsPrintMode, int16_t intForceAFetch);
    bool EnsureRsMetaObjIsPopulatedWithRS(classRSStuff& objRsMeta, int32_t intRsPrintMode, int16_t intForceAFetch);
    // Fills the record set and shows the copies-from-column dialog (IDataWindows).
    void ShowPrntCopiesDialog(classRSStuff& objRsMeta);
    // "Access [Stock.mdb::Items]"; QuickBooks sources without the file part.
    QString SourceNameAggregateStrForDisplay() const;
    // True when the named filter (empty: the default one) restricts the records.
    bool IsDataSourceFiltered(const QString& strFilterName);
    // The Table.Column name of a record-set column ("" for a column that is not selected).
    QString GetTableAndFieldName(const QString& sFieldName) const { return GetTableAndFieldNameFromAlias(sFieldName); }
    // The Table.Column names of a record set's columns, in column order.
    QStringList DisplayNamesOf(const source::Recordset& rs) const;
    // The record grid of the source (QuickBooks tables fetched first; the source opened when closed).
    void ViewData();
    // The data source wizard (modal); afterwards the objects are redrawn.
    void ShowForm();

    // --- record grid ----------------------------------------------------------------------
    // The grid's layout in twips, 32-bit: a wide screen's window is more than 32,767 twips.
    // A new description's window size, before the grid has stored one of its own.
    static constexpr int32_t kDBEditDefaultWidth = 8000;
    static constexpr int32_t kDBEditDefaultHeight = 5000;
    int32_t GetDBEditTop() const { return m_nDBEditTop; }
    int32_t GetDBEditLeft() const { return m_nDBEditLeft; }
    int32_t GetDBEditWidth() const { return m_nDBEditWidth; }
    int32_t GetDBEditHeight() const { return m_nDBEditHeight; }
    int32_t GetDBEditRowHeight() const { return m_nDBEditRowHeight; }
    QList<int32_t> DBEditColWidths() const { return m_colDBEditColWidth; }
    // The stored width of grid column nColZB; 0 beyond the list.
    int32_t GetDBEditColWidth(int nColZB) const
    {
        return nColZB >= 0 && nColZB < m_colDBEditColWidth.size() ? m_colDBEditColWidth[nColZB] : 0;
    }
    // The default window place and size, no row height, no column widths; not a change.
    void SizingInit();
    // Each stores its value and marks the description changed, also for the same value.
    void SetDBEditTop(int32_t n) { m_nDBEditTop = n; m_bIsDirty = true; }
    void SetDBEditLeft(int32_t n) { m_nDBEditLeft = n; m_bIsDirty = true; }
    void SetDBEditWidth(int32_t n) { m_nDBEditWidth = n; m_bIsDirty = true; }
    void SetDBEditHeight(int32_t n) { m_nDBEditHeight = n; m_bIsDirty = true; }
    void SetDBEditRowHeight(int32_t n) { m_nDBEditRowHeight = n; m_bIsDirty = true; }
    // Not a change.
    void DBEditColWidth_Clear() { m_colDBEditColWidth.clear(); }
    // Appends the next column's width; bDirty marks the description changed.
    void SetDBEditColWidth(int32_t nWidth, bool bDirty)
    {
        m_colDBEditColWidth << nWidth;
        if (bDirty)
            m_bIsDirty = true;
    }
    // The grid layout in the label file: DBEditSet (window and row height) and
    // DBEditList (one column per grid column width), made afresh on every save.
    void CreateTbl_DBEditSet(jet::Database& db);
    void CreateTbl_DBEditList(jet::Database& db);
    void SaveData_DBEditSet(jet::Database& db);
    void SaveData_DBEditList(jet::Database& db);
    // A file without the table keeps the defaults; a missing or Null value keeps its member.
    void OpenData_DBEditSet(jet::Database& db);
    // At most 101 widths; a Null width repeats the one before it (0 for the first).
    void OpenData_DBEditList(jet::Database& db);
    // The grid window's place, row height and column widths as it closed (twips), through the
    // setters above: the description is marked changed.
    void SetDBEditGeometry(int32_t nTop, int32_t nLeft, int32_t nWidth, int32_t nHeight, int32_t nRowHeight,
                           const QList<int32_t>& colWidths)
    {
        SetDBEditTop(nTop);
        SetDBEditLeft(nLeft);
        SetDBEditWidth(nWidth);
        SetDBEditHeight(nHeight);
        SetDBEditRowHeight(nRowHeight);
        DBEditColWidth_Clear();
        for (int32_t w : colWidths)
            SetDBEditColWidth(w, true);
    }

    // The current document's description (null while there is none).
    static classEDS* Current();
    // Lets the naming rule of names in statements read the current description.
    static void InstallNamingRule();
    // A picture file named by a column is looked for in the current data source's folder.
    static void InstallPictureFolder();

private:
    void Go_Init();
    void trace(const QString& s) const;
    QString typeNameOf(int32_t code) const;
    QString driverWordOf(int32_t code) const;
    std::unique_ptr<source::Connection> openConnection(const QString& sName, const QString& sPassword);
    QString repairPath(const QString& sFile) const;
    bool failWith(bool bShowMsg, QString& sErrorMsg, const char* id);
    QString buildSelect(const SqlNames& names, bool bMultiTable) const;
    QString buildFrom(const SqlNames& names) const;
    QString buildLinks(const SqlNames& names) const;
    StatementParts buildParts(QString& sFilterName, QString& sSortName, int32_t nPromptMode, const SqlNames& names);
    QString buildFull(QString& sFilterName, QString& sSortName, int32_t nPromptMode, const SqlNames& names);
    bool openForQuery(const char* sOperation);
    // Closes, checks the file is there (telling the user when not), opens sTableName of sDBName
    // and returns its columns.
    std::optional<QList<source::Column>> OpenTableColumns(const QString& sErrorName, const QString& sDBName,
                                                          const QString& sTableName, const QString& sDelimiter,
                                                          bool bUse1stRowAsColumnHeader);
    void openDataCurrent(jet::Database& db);
    void openDataPre500(jet::Database& db, const QString& sCfgFName);
    void saveDataEDS(jet::Database& db);
    QString schemaFile() const;

    int16_t m_nDBType = 0;
    QString m_sDataSource;
    QString m_sRecordSource;
    QStringList m_colFldN;
    QString m_sTxtDelim = QStringLiteral(",");
    bool m_bPrntCopiesComeFromEDS = false;
    QString m_sPrntCopiesTableDotField;
    int32_t m_nPrntCopiesDefaultValue = 0;
    bool m_bPrntCopiesLimitToMax = true;
    int32_t m_nPrntCopiesMaxValue = 999;
    int32_t m_nPrntCopiesZeroValueEnum = 0;
    int32_t m_nPrntCopies_NumCopiesForCurrentRow = 0;
    // Display names of the last record set asked about (its column names and theirs).
    mutable QStringList m_namesColumns;
    mutable QStringList m_namesDisplay;
    QString m_sRSCurrentSQL;
    std::unique_ptr<source::Connection> m_dbCurrent;
    bool m_bIsDBOpen = false;
    bool m_bIsDirty = false;
    QString m_sFieldsWereLoadedFor;
    std::optional<QList<source::Column>> m_fldsCurrent;
    QString m_sLastError;
    int32_t m_nLastError = 0;
    QString m_sLastDBName;
    QString m_sLastPassword;   // in memory only, for reopening the same source
    QString m_sLabFN;
    bool m_bLocalCacheHasBeenFetched = false;
    QStringList m_asQBFetchedSources{QString(), QString()};
    int32_t m_nDBEditTop = 0, m_nDBEditLeft = 0, m_nDBEditWidth = kDBEditDefaultWidth, m_nDBEditHeight = kDBEditDefaultHeight, m_nDBEditRowHeight = 0;
    QList<int32_t> m_colDBEditColWidth;
};
