/*
 * Moves a sheet's label stock and dimensions between memory and one database row, and checks the
 * sheet against a printer's page. Reading takes the columns it finds, keeps the present values for
 * the rest, range-checks the result and then tells the document's window. Saving first completes
 * the table and then replaces its row. The members stay in inches; the margin check converts them
 * to the document's unit, while the fit test works in inches throughout.
 */
#include "print/classLayout.h"

#include "core/AppState.h"
#include "core/MsgBaux_Bas.h"
#include "core/ProgramObjects.h"
#include "core/classCmdLine.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/com_file.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "print/PrintServices.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "text/PtText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
const QString kTable = QStringLiteral("PageLayout");

// The list drives table creation, repair and ColumnNames, but the other methods name columns or
// members themselves. A new column also needs a line in OpenData, WriteStoredValues,
// TakeStoredValues, IsDirty, CopyThisLayout and CompareMeTo.
struct ColumnSpec {
    const char* name;
    jet::DataType type;
};
// The table's columns, in their order.
constexpr ColumnSpec kColumns[] = {
    {"Family", jet::DataType::Text},       {"Type", jet::DataType::Text},        {"Description", jet::DataType::Text},
    {"Across", jet::DataType::Integer},    {"Down", jet::DataType::Integer},     {"MarginTop", jet::DataType::Single},
    {"MarginLeft", jet::DataType::Single}, {"SpaceHorz", jet::DataType::Single}, {"SpaceVert", jet::DataType::Single},
    {"LabelWidth", jet::DataType::Single}, {"LabelHeight", jet::DataType::Single},
    {"RoundedBorder", jet::DataType::Boolean},
};

jet::FieldDef fieldOf(const ColumnSpec& c)
{
    jet::FieldDef f;
    f.name = QString::fromLatin1(c.name);
    f.type = c.type;
    if (c.type == jet::DataType::Text) {
        // 255 is Jet's limit for a text column; allowZeroLength lets a layout with an empty
        // description be saved.
        f.size = 255;
        f.allowZeroLength = true;
    }
    return f;
}

// One column of the first row; false when it is missing or holds no value.
bool readColumn(const jet::Recordset& rs, const char* name, QVariant& out)
{
    const QString c = QString::fromLatin1(name);
    if (rs.FieldIndex(c) < 0)
        return false;
    out = rs.Fields(c).Value();
    return out.isValid() && !out.isNull();
}

// Rounds halves to the even number: 2.5 gives 2, 3.5 gives 4. When the value is not a finite
// number or does not fit 16 bits after rounding, out stays untouched, so OpenData keeps the value
// it had.
bool toInt16(const QVariant& v, int16_t& out)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    const double r = Vb::RoundHalfEven(d);
    if (r < -32768.0 || r > 32767.0)
        return false;
    out = static_cast<int16_t>(r);
    return true;
}

bool toSingle(const QVariant& v, float& out)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    out = static_cast<float>(d);
    return true;
}

// A stored layout value outside what Page Setup allows (inches) is refused when the file is
// read: a sheet without a label, or one too large to draw, never reaches a job.
void checkStored(const char* column, double v, double lo, double hi)
{
    // Lengths are singles: the bounds of Page Setup are singles too.
    if (std::isfinite(v) && float(v) >= float(lo) && float(v) <= float(hi))
        return;
    throw VbError(jet::err::kUnrecognizedFormat,
                  QStringLiteral("The page layout stored in the file is not valid: %1 is %2, outside %3 to %4.")
                      .arg(QLatin1String(column), QString::number(v), QString::number(lo), QString::number(hi)),
                  QStringLiteral("classLayout"));
}
}

// Throws at the first value out of range. Label sizes must be above zero, while margins and gaps
// may be 0. The gaps are checked as stored, even with one label across, where GetSpaceHorz reads
// 0.
void classLayout::CheckStoredRanges() const
{
    checkStored("Across", m_nAcross, 1, 100);
    checkStored("Down", m_nDown, 1, 100);
    checkStored("LabelWidth", m_fLabelWidth, 0.001, 30);
    checkStored("LabelHeight", m_fLabelHeight, 0.001, 30);
    checkStored("MarginTop", m_fMarginTop, 0, 20);
    checkStored("MarginLeft", m_fMarginLeft, 0, 20);
    checkStored("SpaceHorz", m_fSpaceHorz, 0, 20);
    checkStored("SpaceVert", m_fSpaceVert, 0, 20);
}

// Sets the three texts only; the numbers come from the member initialisers, two by two labels of 3
// inches.
classLayout::classLayout()
{
    try {
        m_sFamily = PtText(PtId::ID_CLS_LAYOUT_CUSTOM);
        m_sType = PtText(PtId::ID_CLS_LAYOUT_TYPE_A);
        m_sDesc = PtText(PtId::ID_CLS_LAYOUT_DEFAULT_STRING);
    } catch (...) {
        classTrace::Current().FatalSysError(QStringLiteral("classLayout::Initialize()"));
    }
}

// Without print services the sizes stay 0. CheckMargins therefore probes the services before it
// adopts this function: against a page 0 wide an ordinary sheet would look too large.
LayoutPrinterPage classLayout::CurrentPrinterPage()
{
    LayoutPrinterPage page;
    if (IPrintServices* s = PrintServices::Current())
        s->CurrentPrinterPage(page);
    return page;
}

const QStringList& classLayout::ColumnNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const ColumnSpec& c : kColumns)
            n << QString::fromLatin1(c.name);
        return n;
    }();
    return names;
}

void classLayout::CreateTbl(jet::Database& db)
{
    QList<jet::FieldDef> fields;
    for (const ColumnSpec& c : kColumns)
        fields << fieldOf(c);
    db.CreateTable(kTable, fields);
}

void classLayout::EnsurePageLayoutTable(jet::Database& db)
{
    if (!db.TableExists(kTable)) {
        CreateTbl(db);
        return;
    }
    // A missing column is added: the rows the table holds stay (a stock library keeps its stocks).
    const jet::TableDef def = db.GetTableDef(kTable);
    for (const ColumnSpec& c : kColumns) {
        const QString name = QString::fromLatin1(c.name);
        bool found = false;
        // Jet ignores case in column names, so "family" counts as Family; adding it again would
        // fail.
        for (const jet::FieldDef& f : def.fields)
            found = found || f.name.compare(name, Qt::CaseInsensitive) == 0;
        if (!found)
            db.AddField(kTable, fieldOf(c));
    }
}

void classLayout::OpenData(jet::Database& dbobj, const LabelIoContext&) { OpenData(dbobj); }

void classLayout::SaveData(jet::Database& dbobj, const LabelIoContext&) { SaveData(dbobj); }

// Only the first row counts. A null or unconvertible value, like a missing column, leaves its
// member as it was, so the results of toInt16 and toSingle need no test here.
void classLayout::OpenData(jet::Database& dbobj)
{
    if (dbobj.TableExists(kTable)) {
        jet::Recordset rs = dbobj.OpenRecordset(kTable, jet::RecordsetType::Snapshot);
        if (!rs.Eof()) {
            QVariant v;
            if (readColumn(rs, "Family", v))
                m_sFamily = v.toString();
            if (readColumn(rs, "Type", v))
                m_sType = v.toString();
            if (readColumn(rs, "Description", v))
                m_sDesc = v.toString();
            if (readColumn(rs, "Across", v))
                toInt16(v, m_nAcross);
            if (readColumn(rs, "Down", v))
                toInt16(v, m_nDown);
            if (readColumn(rs, "MarginTop", v))
                toSingle(v, m_fMarginTop);
            if (readColumn(rs, "MarginLeft", v))
                toSingle(v, m_fMarginLeft);
            if (readColumn(rs, "SpaceHorz", v))
                toSingle(v, m_fSpaceHorz);
            if (readColumn(rs, "SpaceVert", v))
                toSingle(v, m_fSpaceVert);
            if (readColumn(rs, "LabelWidth", v))
                toSingle(v, m_fLabelWidth);
            if (readColumn(rs, "LabelHeight", v))
                toSingle(v, m_fLabelHeight);
            // A test against 0 makes both a stored -1 and a 1 mean rounded.
            int16_t b = 0;
            if (readColumn(rs, "RoundedBorder", v) && toInt16(v, b))
                m_bRoundedBorder = b != 0;
            // Runs once all columns are in, so it judges read and kept values together. A throw
            // leaves before tellWindow, so the window is not told of refused values.
            CheckStoredRanges();
        }
        rs.Close();
    }
    tellWindow();
}

void classLayout::tellWindow() const
{
    if (IPrintServices* s = PrintServices::Current())
        s->LayoutChanged(*this);
}

void classLayout::SaveData(jet::Database& dbobj)
{
    EnsurePageLayoutTable(dbobj);
    // OpenData reads the first row only, so old rows must go before the new one is added, or a
    // stale layout could be read back.
    dbobj.Execute(QStringLiteral("DELETE FROM ") + jet::QuoteName(kTable));
    // A Dynaset accepts new rows, which a snapshot does not. WriteStoredValues needs the row that
    // AddNew starts, and Update stores it.
    jet::Recordset rs = dbobj.OpenRecordset(kTable, jet::RecordsetType::Dynaset);
    rs.AddNew();
    WriteStoredValues(rs);
    rs.Update();
    rs.Close();
}

// Writes the members, not what the getters read, so a gap of 0.1 survives in the file while the
// sheet has one label across.
void classLayout::WriteStoredValues(jet::Recordset& rs) const
{
    rs.Fields(QStringLiteral("Family")).SetValue(m_sFamily);
    rs.Fields(QStringLiteral("Type")).SetValue(m_sType);
    rs.Fields(QStringLiteral("Description")).SetValue(m_sDesc);
    rs.Fields(QStringLiteral("Across")).SetValue(m_nAcross);
    rs.Fields(QStringLiteral("Down")).SetValue(m_nDown);
    rs.Fields(QStringLiteral("MarginTop")).SetValue(m_fMarginTop);
    rs.Fields(QStringLiteral("MarginLeft")).SetValue(m_fMarginLeft);
    rs.Fields(QStringLiteral("SpaceHorz")).SetValue(m_fSpaceHorz);
    rs.Fields(QStringLiteral("SpaceVert")).SetValue(m_fSpaceVert);
    rs.Fields(QStringLiteral("LabelWidth")).SetValue(m_fLabelWidth);
    rs.Fields(QStringLiteral("LabelHeight")).SetValue(m_fLabelHeight);
    // Jet holds True as -1 in a yes/no column.
    rs.Fields(QStringLiteral("RoundedBorder")).SetValue(static_cast<int16_t>(m_bRoundedBorder ? -1 : 0));
}

// Copies the raw gaps: a source with one label across and a stored gap of 0.1 gives 0.1 here,
// where CopyThisLayout would give 0.
void classLayout::TakeStoredValues(const classLayout& x)
{
    m_sFamily = x.m_sFamily;
    m_sType = x.m_sType;
    m_sDesc = x.m_sDesc;
    m_nAcross = x.m_nAcross;
    m_nDown = x.m_nDown;
    m_fMarginTop = x.m_fMarginTop;
    m_fMarginLeft = x.m_fMarginLeft;
    m_fSpaceHorz = x.m_fSpaceHorz;
    m_fSpaceVert = x.m_fSpaceVert;
    m_fLabelWidth = x.m_fLabelWidth;
    m_fLabelHeight = x.m_fLabelHeight;
    m_bRoundedBorder = x.m_bRoundedBorder;
}

void classLayout::NewData(const QString& sCfgFName)
{
    if (g_bPlivant || com_file::FileExists(sCfgFName))
        return;
    // A document's layout keeps the library open only while it reads the default stock.
    const bool bWasOpen = IsLibraryOpen();
    LoadDefaultLayout();
    // Releases the library only if it was closed before this call; one already open stays
    // available to this layout.
    if (!bWasOpen)
        m_dbLayout.reset();
    tellWindow();
}

// Compares the raw members with the file's first row, so a changed gap counts even with one label
// across, unlike in CompareMeTo.
bool classLayout::IsDirty(const QString& sCfgFName) const
{
    jet::OpenOptions o;
    o.readOnly = true;
    // Without the current label's password a protected file would fail to open, and that failure
    // would read as a difference.
    if (const classLabel* label = CurrentDocument::Label())
        if (label->bHasPassword())
            o.password = label->sLabPwd();
    jet::Database db;
    try {
        db = jet::Database::Open(sCfgFName, o);
    } catch (const VbError& e) {
        return e.Number() != jet::err::kFileNotFound;
    }
    try {
        jet::Recordset rs = db.OpenRecordset(kTable, jet::RecordsetType::Snapshot);
        if (rs.Eof())
            return true;
        auto same = [&rs](const char* col, const QVariant& mine) {
            const QVariant v = rs.Fields(QString::fromLatin1(col)).Value();
            if (v.isNull())
                return true;   // a column without a value never differs
            // The member's type picks the comparison. A length is narrowed to single first: 0.1
            // held as a double equals 0.1f only after that.
            switch (mine.typeId()) {
            case QMetaType::QString: return v.toString() == mine.toString();
            case QMetaType::Float: return static_cast<float>(v.toDouble()) == mine.toFloat();
            case QMetaType::Bool: return (v.toInt() != 0) == mine.toBool();
            default: return v.toInt() == mine.toInt();
            }
        };
        const bool equal = same("Family", m_sFamily) && same("Type", m_sType) && same("Description", m_sDesc) &&
                           same("Across", QVariant::fromValue<int>(m_nAcross)) &&
                           same("Down", QVariant::fromValue<int>(m_nDown)) && same("MarginTop", m_fMarginTop) &&
                           same("MarginLeft", m_fMarginLeft) && same("SpaceHorz", m_fSpaceHorz) &&
                           same("SpaceVert", m_fSpaceVert) && same("LabelWidth", m_fLabelWidth) &&
                           same("LabelHeight", m_fLabelHeight) && same("RoundedBorder", m_bRoundedBorder);
        return !equal;
    } catch (const VbError&) {
        return true;   // no table, no row or a missing column
    }
}

bool classLayout::CheckMargins(float fLabelWidth, float fLabelHeight, int16_t nAcross, int16_t nDown,
                               float fLeftOffset, float fTopOffset, const QString& sTitle)
{
    classLabel* label = CurrentDocument::Label();
    if ((label && !label->bWarn_PageMargin()) ||
        (g_CmdLine && g_CmdLine->CFlag(PtText(PtId::ID_BAS_MDISTART_CMDLINEPARAM_Q))))
        return true;
    // The function is stored, not the page, so each check asks for the page afresh. While no page
    // can be had it stays unset, and the next call probes again.
    if (!m_clsPrn) {
        LayoutPrinterPage probe;
        if (IPrintServices* s = PrintServices::Current(); s && s->CurrentPrinterPage(probe))
            m_clsPrn = &classLayout::CurrentPrinterPage;
    }
    if (!m_clsPrn)
        return true;
    LayoutPrinterPage page = m_clsPrn();
    // A landscape page of 8.5 by 11 becomes 11 by 8.5, matching the sheet as laid out.
    if (page.nOrientation == 2)   // the paper's size is given as fed in portrait
        std::swap(page.fPageWidth, page.fPageHeight);
    // Label sizes and offsets arrive in the document's unit, so page and gaps are converted from
    // inches before comparing. Without units everything is taken as inches.
    const classUnits* units = CurrentDocument::Units();
    auto conv = [units](float inches) { return units ? units->fConvertUnits(inches) : inches; };
    // The gaps between labels: this layout's when it is the sheet being checked.
    const float gapH = nAcross > 1 ? conv(GetSpaceHorz()) * static_cast<float>(nAcross - 1) : 0.0f;
    // There is one gap fewer than labels. With the default values in inches, 1 + 2 x 3 + 0.1 = 7.1
    // fits a page 8.5 wide; three across need 1 + 9 + 0.2 = 10.2 and bring the warning.
    const float gapV = nDown > 1 ? conv(GetSpaceVert()) * static_cast<float>(nDown - 1) : 0.0f;
    // The whole sheet, margin and gaps included, has to fit the page.
    const bool bad = fLeftOffset < conv(page.fOffsetLeft) || fTopOffset < conv(page.fOffsetTop) ||
                     fLeftOffset + static_cast<float>(nAcross) * fLabelWidth + gapH > conv(page.fPageWidth) ||
                     fTopOffset + static_cast<float>(nDown) * fLabelHeight + gapV > conv(page.fPageHeight);
    if (!bad)
        return true;
    const QString msg = PtText(PtId::ID_CLS_LAYOUT_WARN_UNPRINTABLE_MARGIN) + QStringLiteral("\r\n\r\n") +
                        PtText(PtId::ID_CLS_LAYOUT_WANT_TO_CONTINUE);
    const QString check =
        PtText(PtId::ID_CLS_LAYOUT_DONT_SHOW_PAGE_MARGIN_WARNING) + u' ' + (label ? label->LabFN : QString());
    bool bTicked = false;
    const int16_t answer =
        MsgBaux_Bas::MsgBaux(4, sTitle + PtText(PtId::ID_CLS_LAYOUT_INVALID_LAYOUT_MARGIN), msg, check, bTicked);
    // Ticking the box turns this label's warning off, so later checks return at the top. The
    // choice is kept whatever the answer, and only No stops the caller.
    if (label)
        label->SetWarn_PageMargin(!bTicked);
    return answer != Vb::vbNo;
}

// Converts the inch members to the unit CheckMargins expects. Left goes before top in the
// arguments; the gaps are not passed, because CheckMargins reads them from this layout.
bool classLayout::CheckMarginsWarning(const QString& sTitle)
{
    const classUnits* units = CurrentDocument::Units();
    auto conv = [units](float inches) { return units ? units->fConvertUnits(inches) : inches; };
    return CheckMargins(conv(m_fLabelWidth), conv(m_fLabelHeight), m_nAcross, m_nDown, conv(m_fMarginLeft),
                        conv(m_fMarginTop), sTitle);
}

bool classLayout::FitsOn(float fPageWidth, float fPageHeight) const
{
    // A thousandth of an inch is below a dot of any printer.
    constexpr float kSlack = 0.001f;
    const float width = m_fMarginLeft + float(m_nAcross) * m_fLabelWidth + float(std::max(0, m_nAcross - 1)) * GetSpaceHorz();
    const float height = m_fMarginTop + float(m_nDown) * m_fLabelHeight + float(std::max(0, m_nDown - 1)) * GetSpaceVert();
    // The counts are tested too, since a sheet with 0 labels across would be only as wide as its
    // margin and seem to fit.
    return m_nAcross >= 1 && m_nDown >= 1 && width <= fPageWidth + kSlack && height <= fPageHeight + kSlack;
}

QString classLayout::GetSummary() const
{
    const QString nl = QStringLiteral("\r\n");
    const QString rule(72, u'-');
    QString s;
    s += rule + nl;
    s += QStringLiteral("------ PAGE SETUP INFORMATION") + nl;
    s += rule + nl;
    s += QStringLiteral("Family         : ") + m_sFamily + nl;
    s += QStringLiteral("Type           : ") + m_sType + nl;
    s += QStringLiteral("Description    : ") + m_sDesc + nl;
    // This line and those below print the members as stored, in inches; a gap shows even where its
    // getter reads 0.
    s += QStringLiteral("Number Across  : ") + Vb::CStr(m_nAcross) + QStringLiteral("  Down : ") + Vb::CStr(m_nDown) + nl;
    s += QStringLiteral("Label Width    : ") + Vb::CStr(m_fLabelWidth) + QStringLiteral("  Height : ") +
         Vb::CStr(m_fLabelHeight) + nl;
    s += QStringLiteral("Margin Top     : ") + Vb::CStr(m_fMarginTop) + QStringLiteral("  Left : ") +
         Vb::CStr(m_fMarginLeft) + nl;
    s += QStringLiteral("Space Horz     : ") + Vb::CStr(m_fSpaceHorz) + QStringLiteral("  Vert : ") +
         Vb::CStr(m_fSpaceVert) + nl;
    s += QStringLiteral("Rounded Border : ") + (m_bRoundedBorder ? QStringLiteral("True") : QStringLiteral("False")) + nl;
    return s;
}

// Reading through the getters stores a gap as 0 when the source has one label in that direction;
// the source's hidden value is not carried over.
void classLayout::CopyThisLayout(const classLayout& x)
{
    SetFamily(x.GetFamily());
    SetType(x.GetType());
    SetDesc(x.GetDesc());
    SetNumAcross(x.GetNumAcross());
    SetNumDown(x.GetNumDown());
    SetMarginTop(x.GetMarginTop());
    SetMarginLeft(x.GetMarginLeft());
    SetSpaceHorz(x.GetSpaceHorz());
    SetSpaceVert(x.GetSpaceVert());
    SetLabelWidth(x.GetLabelWidth());
    SetLabelHeight(x.GetLabelHeight());
    SetRoundedBorder(x.GetRoundedBorder());
}

// Lengths must match exactly, with no tolerance. Two layouts one label across that differ only in
// horizontal gap are equal, as both read 0.
bool classLayout::CompareMeTo(const classLayout& x) const
{
    return GetFamily() == x.GetFamily() && GetType() == x.GetType() && GetDesc() == x.GetDesc() &&
           GetNumAcross() == x.GetNumAcross() && GetNumDown() == x.GetNumDown() &&
           GetMarginTop() == x.GetMarginTop() && GetMarginLeft() == x.GetMarginLeft() &&
           GetSpaceHorz() == x.GetSpaceHorz() && GetSpaceVert() == x.GetSpaceVert() &&
           GetLabelWidth() == x.GetLabelWidth() && GetLabelHeight() == x.GetLabelHeight() &&
           GetRoundedBorder() == x.GetRoundedBorder();
}

// The tolerance keeps a length from drifting when it is converted to another unit and back: 3
// inches returning as 3.00001 leaves the target at 3, while 3.001 replaces it. A result that is
// not a number fails the test and changes nothing.
void classLayout::StoreConverted(float& fTarget, float fValue, float fFactor)
{
    const float f = fValue * fFactor;
    if (std::fabs(f - fTarget) > 0.0001f)
        fTarget = f;
}

// A blank description drops out together with its dash; otherwise "A" and "white" give "A -
// white".
QString classLayout::fnTypeDisplayText(const QString& sType, const QString& sDesc)
{
    return sDesc.trimmed().isEmpty() ? sType : sType + QStringLiteral(" - ") + sDesc;
}
