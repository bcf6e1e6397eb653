// The document's printer in the label file: table PrintInfo.
#include "print/classPrinterMDI.h"

#include "core/AppInfo.h"
#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "platform/DialogService.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "print/IPrinterCatalogue.h"
#include "print/IThermalDriver.h"
#include "print/PrintServices.h"
#include "text/classPtResource.h"

namespace {
// Carries a printer's settings between the printer object and the one-row table PrintInfo in the
// label file. OpenData first copies a whole printer from the catalogue into the object and then
// lays the stored paper values over it, so the order of those two steps matters. SaveData goes the
// other way and rebuilds the table from the object. m_bDirty records whether the object differs
// from the file: NewData clears it, OpenData raises it when the stored printer was not taken or
// the row is absent, and TakeEdited raises it for a real change.
const QString kTable = QStringLiteral("PrintInfo");

// Reads one column of the current row; a missing or unreadable one leaves the default.
template <class T>
void readColumn(const jet::Recordset& rs, const QString& name, T& out)
{
    // The try block covers a single column, so one bad value does not keep the caller from reading
    // the next.
    try {
        if (rs.FieldIndex(name) < 0)
            return;
        const QVariant v = rs.Fields(name).Value();
        if (v.isNull())
            return;
        if constexpr (std::is_same_v<T, QString>) {
            out = v.toString();
        } else {
            // Numbers pass through double and are then cast, so a fraction is cut off for an
            // integer target: 1.9 becomes 1. Text that is no number leaves the default.
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok)
                out = static_cast<T>(d);
        }
    } catch (const VbError&) {
        // unreadable: keeps its default
    }
}

// A single space stands for an empty name in the table. OpenData trims it back to empty, which
// there selects the default printer.
QString blankIfEmpty(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }
}

// Creates the table without a row; SaveData adds the row itself. The lists here and in OpenData
// and SaveData must name the same columns.
void classPrinterMDI::CreatePrintInfoTable(jet::Database& db)
{
    auto text = [](const char* n) {
        jet::FieldDef f;
        f.name = QString::fromLatin1(n);
        f.type = jet::DataType::Text;
        f.size = 255;
        return f;
    };
    auto field = [](const char* n, jet::DataType t) {
        jet::FieldDef f;
        f.name = QString::fromLatin1(n);
        f.type = t;
        return f;
    };
    db.CreateTable(kTable, {text("PrinterName"), text("PrinterLoc"), field("PaperSize", jet::DataType::Integer),
                            field("PaperSource", jet::DataType::Integer), field("Orientation", jet::DataType::Integer),
                            field("UserWidth", jet::DataType::Single), field("UserHeight", jet::DataType::Single),
                            field("UserAuto", jet::DataType::Integer)});
}

void classPrinterMDI::NewData()
{
    QString name, loc;
    // If the catalogue returns no printer, the object keeps the settings it has.
    if (classPrinterMDI* p = PrinterCatalogue::Current().GetAPrinter(name, loc))
        EquateMeTo(*p);
    m_bDirty = false;
    NLO_NewData();
}

void classPrinterMDI::OpenData(jet::Database& db)
{
    IPrinterCatalogue& cat = PrinterCatalogue::Current();

    if (!db.TableExists(kTable)) {
        // No table: the default printer, unchanged.
        QString name, loc;
        if (classPrinterMDI* p = cat.GetAPrinter(name, loc))
            EquateMeTo(*p);
        m_bDirty = false;
        NLO_OpenData(db);
        return;
    }

    QString sName, sLoc;
    // Zero means "not stored" for these values: a column that is missing, null or unreadable stays
    // 0 and is passed over by the tests for > 0 below.
    int16_t nPaperSize = 0, nPaperSource = 0, nOrient = 0, nUserAuto = 0;
    float fUserWidth = 0, fUserHeight = 0;
    {
        jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Snapshot);
        if (rs.Eof()) {
            // A table without its row: the present printer stays, the drivers' tables are not
            // read, and the next save writes the row.
            rs.Close();
            m_bDirty = true;
            return;
        }
        readColumn(rs, QStringLiteral("PrinterName"), sName);
        readColumn(rs, QStringLiteral("PrinterLoc"), sLoc);
        readColumn(rs, QStringLiteral("PaperSize"), nPaperSize);
        readColumn(rs, QStringLiteral("Papersource"), nPaperSource);
        readColumn(rs, QStringLiteral("Orientation"), nOrient);
        readColumn(rs, QStringLiteral("UserWidth"), fUserWidth);
        readColumn(rs, QStringLiteral("UserHeight"), fUserHeight);
        readColumn(rs, QStringLiteral("UserAuto"), nUserAuto);
        rs.Close();
    }

    // Trimming turns the stored single space into an empty name, so the test below sees it as
    // blank.
    sName = sName.trimmed();
    sLoc = sLoc.trimmed();
    // The catalogue calls below work on sName and sLoc, so the stored pair is kept here for the
    // missing-printer text.
    const QString sSavedName = sName, sSavedLoc = sLoc;
    QString sMissing;
    // The label is changed whenever its stored printer was not taken: the default printer (by the
    // option, a blank name or the no-printers text) or the one the user picked for a missing one.
    bool bChanged = false;
    if (AppOptions().bOpenWithDefPtr || sName.isEmpty() ||
        sName == g_objPtResource.ID_BAS_GLOBALS1_NO_PRINTERS_INSTALLED()) {
        cat.GetDefPrinter(sName, sLoc);
        bChanged = true;
    } else if (!cat.PrinterExists(sName, sLoc)) {
        cat.PickAnother(sName, sLoc);
        bChanged = true;
        // Unattended nobody picked the stand-in: the job must not print on it.
        if (g_bCmdLinePrinting)
            sMissing = sSavedName + QStringLiteral(", ") + sSavedLoc;
    }
    // This copy has to come before the stored paper values are applied, because it brings in the
    // settings of the catalogue's printer and would overwrite them.
    if (classPrinterMDI* p = cat.GetAPrinter(sName, sLoc))
        EquateMeTo(*p);
    // Assigned on this path even when empty, so the text of an earlier file does not linger.
    m_sMissingPrinter = sMissing;

    if (nPaperSize > 0)
        m_nPaperSize = nPaperSize;
    // The stored paper's size and printable area, not those of the printer's default paper.
    if (nPaperSize > 0 && nPaperSize != kPaperUser)
        takeCataloguePaper(nPaperSize);
    if (nPaperSource > 0)
        m_nPaperSource = nPaperSource;
    if (nOrient > 0)
        m_nOrientation = nOrient;
    if (fUserWidth > 0)
        m_fUserWidth = fUserWidth;
    if (fUserHeight > 0)
        m_fUserHeight = fUserHeight;
    // Taken without a test, since 0 is a real setting here; a missing column therefore also gives
    // 0.
    m_nUserAuto = nUserAuto;
    // Tests the member and not the stored value, so it also holds when the row had no paper size
    // and the catalogue's printer uses a user paper. A stored 4 by 6 inches then becomes the
    // page's size.
    if (m_nPaperSize == kPaperUser) {
        m_fPageWidth = m_fUserWidth;
        m_fPageHeight = m_fUserHeight;
    }
    m_bDirty = bChanged;
    NLO_OpenData(db);
}

void classPrinterMDI::TakeEdited(const classPrinterMDI& o)
{
    // The values SaveData writes; the automatic size counts only for a user-defined paper.
    const bool bSame = m_sPrinterName == o.m_sPrinterName && m_sPrinterLoc == o.m_sPrinterLoc &&
                       m_nPaperSize == o.m_nPaperSize && m_nPaperSource == o.m_nPaperSource &&
                       m_nOrientation == o.m_nOrientation && m_fUserWidth == o.m_fUserWidth &&
                       m_fUserHeight == o.m_fUserHeight &&
                       (m_nPaperSize != kPaperUser || m_nUserAuto == o.m_nUserAuto);
    // Must be worked out before EquateMeTo, after which both objects would compare equal. A change
    // that was already pending stays pending even if the edit altered nothing.
    const bool bChanged = m_bDirty || !bSame;
    EquateMeTo(o);
    m_bDirty = bChanged;
}

void classPrinterMDI::SaveData(jet::Database& db, bool blnSaveAsExampleTemplate)
{
    // Dropping the old table leaves exactly one row and the present columns, whatever the file
    // held before.
    if (db.TableExists(kTable))
        db.DropTable(kTable);
    CreatePrintInfoTable(db);
    jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Table);
    rs.AddNew();
    if (blnSaveAsExampleTemplate) {
        DialogService::Current().MsgBox(
            QStringLiteral("classPrinterMDI::SaveData()") + QStringLiteral("\n\n") +
                QStringLiteral("FYI: Overwriting table '") + kTable +
                QStringLiteral("' with default values so no printer info is stored within the LAB file."),
            Vb::vbInformation, AppInfo::ProgramTitle() + QStringLiteral(" - Debug Message"));
        // Blank names make OpenData choose the default printer, and the zeros below make it keep
        // that printer's paper values.
        rs.Fields(QStringLiteral("PrinterName")).SetValue(QStringLiteral(" "));
        rs.Fields(QStringLiteral("PrinterLoc")).SetValue(QStringLiteral(" "));
        for (const char* n : {"PaperSize", "Papersource", "Orientation", "UserWidth", "UserHeight", "UserAuto"})
            rs.Fields(QString::fromLatin1(n)).SetValue(0);
    } else {
        rs.Fields(QStringLiteral("PrinterName")).SetValue(blankIfEmpty(m_sPrinterName));
        rs.Fields(QStringLiteral("PrinterLoc")).SetValue(blankIfEmpty(m_sPrinterLoc));
        rs.Fields(QStringLiteral("PaperSize")).SetValue(int(m_nPaperSize));
        rs.Fields(QStringLiteral("Papersource")).SetValue(int(m_nPaperSource));
        rs.Fields(QStringLiteral("Orientation")).SetValue(int(m_nOrientation));
        rs.Fields(QStringLiteral("UserAuto")).SetValue(int(m_nUserAuto));
        // A user paper without a size takes the thermal driver's page size. The value is also kept
        // in the object, so saving can change m_fUserWidth and m_fUserHeight.
        if (m_nPaperSize == kPaperUser && bIsNonWin() && HasActiveSlave()) {
            if (m_fUserWidth == 0)
                m_fUserWidth = m_oSlave->fPageWidth();
            if (m_fUserHeight == 0)
                m_fUserHeight = m_oSlave->fPageHeight();
        }
        rs.Fields(QStringLiteral("UserWidth")).SetValue(m_fUserWidth);
        rs.Fields(QStringLiteral("UserHeight")).SetValue(m_fUserHeight);
    }
    // Update writes the row begun by AddNew, so it has to come before Close.
    rs.Update();
    rs.Close();
    NLO_SaveData(db);
}
