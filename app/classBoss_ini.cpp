// The program options and window layout kept by the application controller: one fixed table of
// stored values, read once when the main window loads and written once at shut-down.

#include "design/DesignObjects.h"
#include "app/classBoss.h"
#include "app/AppServices.h"
#include "app/classGUIContext.h"

#include "core/AppState.h"
#include "core/ProgramObjects.h"
#include "core/ProgramOptions.h"
#include "core/classRecent.h"
#include "core/classTrace.h"
#include "core/ini.h"
#include "design/classUndo.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/SettingsWriteHold.h"
#include "platform/Vb.h"
#include "print/classPrinterMDI.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <optional>

namespace {

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classBoss::") + s);
}

// The screen in twips.
QSizeF screenTwips()
{
    // A size supplied by the application services comes first, then the primary screen, and 1024
    // by 768 pixels when there is no screen.
    const std::optional<QSize> given = AppServices().Current().ScreenSizeForDefaults();
    QSize px = given.value_or(QSize());
    if (!given) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        px = screen ? screen->size() : QSize(1024, 768);
    }
    return {px.width() * double(ScreenMetrics::TwipsPerPixelX()), px.height() * double(ScreenMetrics::TwipsPerPixelY())};
}

const QString kConfig = QStringLiteral("config");
const QString kView = QStringLiteral("view");
const QString kMRU = QStringLiteral("MRU_Files");
// The longest recent-file path taken over from the store, in characters.
constexpr int kMRUBuffer = 128;

// Selects the conversion a stored text goes through: CInt for 16-bit numbers, CLng for twips and
// CBool for switches.
enum class Kind { Int16, Twips, Bool };

// One stored value: where it lives in the store, its type and default, and where it is kept
// during the run.
struct Row {
    // A reference to one of the section names above; the table is static, so the string it refers
    // to must last as long as the program.
    const QString& section;
    const char* key;
    Kind kind;
    // Plain function pointers, so the lambdas in the table cannot capture anything and get the
    // object as an argument. They are written inside a member function, which lets them reach the
    // private fields.
    QVariant (*get)(const classBoss&);                // the value to write
    void (*set)(classBoss&, const QVariant&);         // keeps a value read
    // Such a row is still read in Plivant mode; only the write passes over it, leaving the stored
    // value as it was.
    bool bPlivantKeeps = false;                       // not written in Plivant mode
    bool bReadOnly = false;                           // never written
};

}

void classBoss::SetMainDimen(int32_t nTop, int32_t nLeft, int32_t nWidth, int32_t nHeight)
{
    m_nMainTop = nTop;
    m_nMainLeft = nLeft;
    m_nMainWidth = nWidth;
    m_nMainHeight = nHeight;
}

// Printing reads its own copy of this option, so a change has to go to both places or the two
// would differ until the next read.
void classBoss::bPtrOneCopy(bool b)
{
    m_bPtrOneCopy = b;
    classPrinterMDI::AppOptions().bPtrOneCopy = b;
}

// Updates the program-wide copy together with the field, as the setter above does for the printer.
void classBoss::nEDSPicHdrLen(int16_t n)
{
    m_nEDSPicHdrLen = n;
    ProgramOptions::Current().nEDSPicHdrLen = n;
}

namespace {
// The stand-alone set's undo object: its depth is the one every new document copies.
classUndo* standAloneUndo() { return ProgramObjects::UndoStackStag(); }
}

// The field is set in any case, so the depth is still known when there is no undo object to hold
// it.
void classBoss::SetMaxUndo(int16_t n)
{
    m_nMaxUndo = n;
    if (classUndo* undo = standAloneUndo())
        undo->SetMax(n);
}

// The undo object wins over the field. A depth set on that object directly is therefore what the
// settings receive at shut-down.
int16_t classBoss::GetMaxUndo() const
{
    const classUndo* undo = standAloneUndo();
    return undo ? undo->GetMax() : m_nMaxUndo;
}

// Starts from the stored options and then lays the values in use over them, so the dialog shows
// the current state even where the store is older.
OptionsValues classBoss::ReadOptions()
{
    OptionsValues v = OptionsModel::ReadStored();
    v.bShowWelcome = m_bShowWelcome;
    v.bShowPageSetup = m_bShowPageSetup;
    v.bPtrOneCopy = m_bPtrOneCopy;
    v.bShowNames = g_bShowNames;
    v.bPlivant = g_bPlivant;
    return v;
}

void classBoss::WriteOptions(const OptionsValues& v)
{
    m_bShowWelcome = v.bShowWelcome;
    m_bShowPageSetup = v.bShowPageSetup;
    // Goes through the setter rather than the field, so that the printer's copy changes as well.
    bPtrOneCopy(v.bPtrOneCopy);
    g_bShowNames = v.bShowNames;
    // The mode chosen here also decides at shut-down whether IniFile writes the edit bar, font bar
    // and toolbox rows.
    g_bPlivant = v.bPlivant;
    // Stored at once as well, so an abnormal end does not lose them.
    OptionsModel::WriteStored(v);
}

void classBoss::OptionsApplied() { modVeltraneCommon2::lc_SetContext(3); }

// The table in IniFile sets the fields directly and passes by the setters, so this is the step
// that brings the values read to the printing and program-wide copies.
void classBoss::PublishOptions()
{
    PrinterAppOptions& p = classPrinterMDI::AppOptions();
    p.bPtrOneCopy = m_bPtrOneCopy;
    p.bEndDocVsNewPage = m_bEndDocVsNewPage;
    p.bOpenWithDefPtr = m_bOpenWithDefPtr;
    p.bRespectMaxCopies = m_bRespectCopy;
    ProgramOptions::Values& o = ProgramOptions::Current();
    o.bCheckLabVer = m_bCheckLabVer;
    o.nEDSPicHdrLen = m_nEDSPicHdrLen;
}

void classBoss::SetUp_IniRead()
{
    trace(QStringLiteral("Setup2_IniRead()"));
    IniFile(1);
}

void classBoss::Terminate()
{
    // Without a read the fields hold only their initial values, and writing them would replace the
    // user's stored settings. The second flag makes further calls do nothing.
    if (!m_bIniRead || m_bIniWritten)
        return;
    // Set before the write starts, so a call that comes in during or after it does not write
    // again.
    m_bIniWritten = true;
    IniFile(2);
}

// Reads for 1 and writes for any other action. Both directions walk the same table, so a value has
// one key and one place whichever way it travels.
void classBoss::IniFile(int16_t nAction)
{
    trace(QStringLiteral("IniFile(nAction=") + QString::number(nAction) + u')');
    const bool bRead = nAction == 1;
    // Set before the first value is read, so a read that ends early with a conversion error still
    // counts as done for Terminate.
    if (bRead)
        m_bIniRead = true;

    // The first main-window geometry centres a window of 0.8 of the screen.
    const QSizeF screen = screenTwips();
    // On a screen of 1024 by 768 pixels at 15 twips each, that is 15360 by 11520 twips, the window
    // becomes 12288 wide and 9216 high, with its left edge at 1536 and its top at 1152.
    const double fWidth = 0.8 * screen.width();
    const int32_t nHeight = Vb::CLng(0.8 * screen.height());
    // Whole twips, rounded as the conversion of the stored text rounds.
    const QVariant defaults[4] = {Vb::CLng((screen.height() - nHeight) / 2.0), Vb::CLng((screen.width() - fWidth) / 2.0),
                                  Vb::CLng(fWidth), nHeight};

    using B = classBoss;
    // The position of a row matters: fixedDefaults runs parallel to this table, indexes 8 to 11
    // take the screen defaults, and index 35 marks the place of the recent-file list. A row added
    // or moved needs all three adjusted.
    static const Row rows[] = {
        {kConfig, "PropertiesVis", Kind::Int16, [](const B& b) { return QVariant(b.m_nPropertiesVis); },
         [](B& b, const QVariant& v) { b.m_nPropertiesVis = v.value<int16_t>(); }},
        {kConfig, "PropertiesOnTop", Kind::Bool, [](const B&) { return QVariant(g_bPropertiesOnTop); },
         [](B&, const QVariant& v) { g_bPropertiesOnTop = v.toBool(); }},
        {kView, "ToolBarVis", Kind::Bool, [](const B& b) { return QVariant(b.m_bToolBarVis); },
         [](B& b, const QVariant& v) { b.m_bToolBarVis = v.toBool(); }},
        {kView, "EditBarVis", Kind::Bool, [](const B& b) { return QVariant(b.m_bEditBarVis); },
         [](B& b, const QVariant& v) { b.m_bEditBarVis = v.toBool(); }, true},
        {kView, "FontBarVis", Kind::Bool, [](const B& b) { return QVariant(b.m_bFontBarVis); },
         [](B& b, const QVariant& v) { b.m_bFontBarVis = v.toBool(); }, true},
        {kView, "ToolBoxVis", Kind::Bool, [](const B& b) { return QVariant(b.m_bToolBoxVis); },
         [](B& b, const QVariant& v) { b.m_bToolBoxVis = v.toBool(); }, true},
        {kView, "StatusBarVis", Kind::Bool, [](const B& b) { return QVariant(b.m_bStatusBarVis); },
         [](B& b, const QVariant& v) { b.m_bStatusBarVis = v.toBool(); }},
        {kView, "RulersVis", Kind::Bool, [](const B& b) { return QVariant(b.m_bRulersVis); },
         [](B& b, const QVariant& v) { b.m_bRulersVis = v.toBool(); }},
        {kConfig, "MainTop", Kind::Twips, [](const B& b) { return QVariant(b.m_nMainTop); },
         [](B& b, const QVariant& v) { b.m_nMainTop = v.toInt(); }},
        {kConfig, "MainLeft", Kind::Twips, [](const B& b) { return QVariant(b.m_nMainLeft); },
         [](B& b, const QVariant& v) { b.m_nMainLeft = v.toInt(); }},
        {kConfig, "MainWidth", Kind::Twips, [](const B& b) { return QVariant(b.m_nMainWidth); },
         [](B& b, const QVariant& v) { b.m_nMainWidth = v.toInt(); }},
        {kConfig, "MainHeight", Kind::Twips, [](const B& b) { return QVariant(b.m_nMainHeight); },
         [](B& b, const QVariant& v) { b.m_nMainHeight = v.toInt(); }},
        {kConfig, "MainMaximized", Kind::Bool, [](const B& b) { return QVariant(b.m_bMainMaximized); },
         [](B& b, const QVariant& v) { b.m_bMainMaximized = v.toBool(); }},
        {kConfig, "PropertiesTop", Kind::Twips, [](const B& b) { return QVariant(b.m_nPropertiesTop); },
         [](B& b, const QVariant& v) { b.m_nPropertiesTop = v.toInt(); }},
        {kConfig, "PropertiesLeft", Kind::Twips, [](const B& b) { return QVariant(b.m_nPropertiesLeft); },
         [](B& b, const QVariant& v) { b.m_nPropertiesLeft = v.toInt(); }},
        {kConfig, "PropertiesWidth", Kind::Twips, [](const B& b) { return QVariant(b.m_nPropertiesWidth); },
         [](B& b, const QVariant& v) { b.m_nPropertiesWidth = v.toInt(); }},
        {kConfig, "PropertiesHeight", Kind::Twips, [](const B& b) { return QVariant(b.m_nPropertiesHeight); },
         [](B& b, const QVariant& v) { b.m_nPropertiesHeight = v.toInt(); }},
        {kConfig, "LAYTop", Kind::Twips, [](const B& b) { return QVariant(b.m_nLAYTop); },
         [](B& b, const QVariant& v) { b.m_nLAYTop = v.toInt(); }},
        {kConfig, "LAYLeft", Kind::Twips, [](const B& b) { return QVariant(b.m_nLAYLeft); },
         [](B& b, const QVariant& v) { b.m_nLAYLeft = v.toInt(); }},
        {kConfig, "MAPTop", Kind::Twips, [](const B& b) { return QVariant(b.m_nMAPTop); },
         [](B& b, const QVariant& v) { b.m_nMAPTop = v.toInt(); }},
        {kConfig, "MAPLeft", Kind::Twips, [](const B& b) { return QVariant(b.m_nMAPLeft); },
         [](B& b, const QVariant& v) { b.m_nMAPLeft = v.toInt(); }},
        {kConfig, "ChildWidth", Kind::Twips, [](const B& b) { return QVariant(b.m_nChildWidth); },
         [](B& b, const QVariant& v) { b.m_nChildWidth = v.toInt(); }},
        {kConfig, "ChildHeight", Kind::Twips, [](const B& b) { return QVariant(b.m_nChildHeight); },
         [](B& b, const QVariant& v) { b.m_nChildHeight = v.toInt(); }},
        {kConfig, "PFKTop", Kind::Twips, [](const B& b) { return QVariant(b.m_nPFKTop); },
         [](B& b, const QVariant& v) { b.m_nPFKTop = v.toInt(); }},
        {kConfig, "PFKLeft", Kind::Twips, [](const B& b) { return QVariant(b.m_nPFKLeft); },
         [](B& b, const QVariant& v) { b.m_nPFKLeft = v.toInt(); }},
        {kConfig, "EDSTop", Kind::Twips, [](const B& b) { return QVariant(b.m_nEDSTop); },
         [](B& b, const QVariant& v) { b.m_nEDSTop = v.toInt(); }},
        {kConfig, "EDSLeft", Kind::Twips, [](const B& b) { return QVariant(b.m_nEDSLeft); },
         [](B& b, const QVariant& v) { b.m_nEDSLeft = v.toInt(); }},
        {kConfig, "MaxUndo", Kind::Int16, [](const B& b) { return QVariant(b.GetMaxUndo()); },
         [](B& b, const QVariant& v) { b.SetMaxUndo(v.value<int16_t>()); }},
        {kConfig, "EndDoc_vs_NewPage", Kind::Bool, [](const B& b) { return QVariant(b.m_bEndDocVsNewPage); },
         [](B& b, const QVariant& v) { b.m_bEndDocVsNewPage = v.toBool(); }},
        {kConfig, "ShowWelcome", Kind::Bool, [](const B& b) { return QVariant(b.m_bShowWelcome); },
         [](B& b, const QVariant& v) { b.m_bShowWelcome = v.toBool(); }},
        {kConfig, "CheckLabVer", Kind::Bool, [](const B& b) { return QVariant(b.m_bCheckLabVer); },
         [](B& b, const QVariant& v) { b.m_bCheckLabVer = v.toBool(); }},
        {kConfig, "ShowPageSetup", Kind::Bool, [](const B& b) { return QVariant(b.m_bShowPageSetup); },
         [](B& b, const QVariant& v) { b.m_bShowPageSetup = v.toBool(); }},
        {kConfig, "EDSPicHdrLen", Kind::Int16, [](const B& b) { return QVariant(b.m_nEDSPicHdrLen); },
         [](B& b, const QVariant& v) { b.m_nEDSPicHdrLen = v.value<int16_t>(); }},
        {kConfig, "ShowNames", Kind::Bool, [](const B&) { return QVariant(g_bShowNames); },
         [](B&, const QVariant& v) { g_bShowNames = v.toBool(); }},
        {kConfig, "PrinterOneCopy", Kind::Bool, [](const B& b) { return QVariant(b.m_bPtrOneCopy); },
         [](B& b, const QVariant& v) { b.m_bPtrOneCopy = v.toBool(); }},
        // (the recent-file list stands here: handled below)
        {kConfig, "OverrideExeMrg", Kind::Bool, [](const B&) { return QVariant(g_bPlivant); },
         [](B&, const QVariant& v) { g_bPlivant = v.toBool(); }},
        {kConfig, "UseDefaultPrinter", Kind::Bool, [](const B& b) { return QVariant(b.m_bOpenWithDefPtr); },
         [](B& b, const QVariant& v) { b.m_bOpenWithDefPtr = v.toBool(); }, false, true},
        {kConfig, "RespectMaxCopies", Kind::Bool, [](const B& b) { return QVariant(b.m_bRespectCopy); },
         [](B& b, const QVariant& v) { b.m_bRespectCopy = v.toBool(); }, false, true},
    };
    // The four empty entries are never used as defaults; they keep the later ones in step with
    // their rows, because the main window's geometry is only known at run time.
    static const QVariant fixedDefaults[] = {
        0, true, true, true, true, true, true, true,       // rows 1-8
        QVariant(), QVariant(), QVariant(), QVariant(),  // 9-12: from the screen
        false, 50, 50, 4000, 5000, 0, 0, 0, 0, 1440, 1440, 0, 0, 0, 0,  // 13-27
        5, false, true, true, false, 120, true, false,     // 28-35
        false, false, false,                               // 37-39
    };
    // Catches a row without a default or the reverse, but not two defaults in the wrong order.
    static_assert(std::size(rows) == std::size(fixedDefaults));

    // A write replaces the settings file once.
    std::optional<Settings::SettingsWriteHold> hold;
    // Held until the function returns, so the recent-file entries written from inside the loop
    // fall under it too.
    if (!bRead)
        hold.emplace();
    // Plivant mode as it was when the write started (row 37 is written after rows 4 to 6).
    const bool bPlivant = g_bPlivant;
    // What was read reaches the program-wide copies also when a value ends the read.
    struct Publish {
        classBoss* boss;
        bool bRead;
        // Runs on a normal return and also while a conversion error leaves the function. An
        // exception thrown from here in the second case would end the program, so PublishOptions
        // should stay with plain assignments.
        ~Publish()
        {
            if (bRead)
                boss->PublishOptions();
        }
    } publish{this, bRead};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const QString key = QString::fromLatin1(r.key);
        // Row numbers in the comments count from 1 and give the recent-file list number 36, while
        // i counts from 0 without it. Row 37, OverrideExeMrg, is therefore index 35, and the list
        // is handled just before it.
        if (i == 35)
            RecentFiles(nAction);   // the recent-file list stands between rows 35 and 37
        if (bRead) {
            // Index 9, MainLeft, takes defaults[1], the centred left edge; a row outside 8 to 11
            // takes its entry from the fixed list.
            const QVariant def = (i >= 8 && i <= 11) ? defaults[i - 8] : fixedDefaults[i];
            // A default passes through the same conversion below as a stored text, so the setter
            // receives the type of its row in both cases.
            const QVariant text = ini::ReadIniValue(r.section, key, def);
            switch (r.kind) {
            case Kind::Int16:
                r.set(*this, QVariant::fromValue(Vb::CInt(text)));
                break;
            case Kind::Twips:
                r.set(*this, QVariant(Vb::CLng(text)));
                break;
            case Kind::Bool:
                r.set(*this, QVariant(Vb::CBool(text)));
                break;
            }
        } else {
            // Skipping leaves the stored value alone, so the bar settings of the normal mode
            // survive a run in Plivant mode.
            if (r.bReadOnly || (r.bPlivantKeeps && bPlivant))
                continue;
            ini::WriteIniValue(r.section, key, r.get(*this));   // a failed write is ignored
        }
    }
}

// In editing mode the list is neither loaded nor stored, so the stored entries stay as they were.
void classBoss::RecentFiles(int16_t nAction)
{
    if (g_bEditMode)
        return;
    classRecent* recent = ProgramObjects::Recent();
    if (!recent)
        return;
    if (nAction == 1) {
        // The entries have the keys 1, 2, 3 and so on, and the first missing key ends the list.
        // With keys 1 and 2 stored, key 3 gives the default "Undefined" and the loop stops.
        for (int n = 1;; ++n) {
            QString sFile = ini::ReadIniValue(kMRU, QString::number(n), QStringLiteral("Undefined"));
            // Cut to length first and trimmed afterwards, so an entry of blanks becomes empty and
            // is passed over.
            sFile = sFile.left(kMRUBuffer).trimmed();
            const bool bUndefined = sFile == QLatin1String("Undefined");
            // An empty entry or a file that no longer exists is left out, but the loop goes on to
            // the next key.
            if (!bUndefined && !sFile.isEmpty() && QFileInfo::exists(sFile))
                recent->Add(sFile, 1);
            // Tested after the entry has been handled, so the key equal to MaxCount is still read.
            if (bUndefined || n >= recent->MaxCount())
                break;
        }
        // Put in order once, after the last entry has been added.
        recent->OrderList();
        return;
    }
    // Only keys 1 to Count are written; with three files in the list, those are keys 1, 2 and 3.
    const int16_t nCount = recent->Count();
    // Keys above the list keep what an earlier run wrote.
    for (int16_t n = 1; n <= nCount; ++n)
        ini::WriteIniValue(kMRU, QString::number(n), recent->GetText(n));
}
