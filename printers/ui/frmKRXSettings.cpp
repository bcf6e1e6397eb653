/*
 * Builds the KRX printer's settings dialog, fills it from the classKRX object it is given and
 * writes the values back when they all pass. The constructor makes the controls, then runs the
 * load steps under guard, and a timer finishes the load by choosing the page to open on.
 * InitControls records the text each box was loaded with, and inPlay compares against that record
 * to tell whether a box takes part in checking and writing. ValidateAndPersist works in three
 * stages, check, convert and write, so a bad value leaves the printer object as it was.
 */
#include "printers/ui/frmKRXSettings.h"

#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/ui/CommonForm.h"
#include "core/ui/Globals1_ui.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "printers/krx/classKRX.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace {
const QString kForm = QStringLiteral("frmKRXSettings::");

// A value as the boxes show it: "." as the decimal point, .5 for a half.
QString numText(float v) { return Vb::CStr(v); }

// A box's Single value; a number beyond Single's range raises the overflow error.
float singleOf(const QLineEdit* e)
{
    const double v = Vb::Val(e->text());
    if (std::isfinite(v) && std::fabs(v) > 3.402823466e38)
        throw VbError(6, QStringLiteral("Overflow"), kForm + QStringLiteral("ValidateAndPersist()"));
    return float(v);
}
}

// Controls are created first, then connected, and loaded last, since the load steps use nearly all
// of them. The dialog keeps a reference to krx, not a copy, so that object has to live as long as
// the dialog does.
frmKRXSettings::frmKRXSettings(classKRX& krx, QWidget* parent)
    : ThermalListSettingsDialog(krx, QStringLiteral("frmKRXSettings"), 999, parent), m_oKRX(krx)
{
    auto* top = new QVBoxLayout(this);
    sstabKRX = makeTabs(QStringLiteral("sstabKRX"));
    top->addWidget(sstabKRX);
    auto label = [](QWidget* p, const char* name) { return make<QLabel>(p, QString::fromLatin1(name)); };
    auto edit = [](QWidget* p, const char* name) { return make<QLineEdit>(p, QString::fromLatin1(name)); };
    auto combo = [](QWidget* p, const char* name) { return make<QComboBox>(p, QString::fromLatin1(name)); };
    auto button = [](QWidget* p, const char* name) { return make<QPushButton>(p, QString::fromLatin1(name)); };

    // ---- page 0: global printer settings ----
    auto* tab0 = new QWidget;
    auto* t0 = new QVBoxLayout(tab0);
    fraGlobal = make<QGroupBox>(tab0, QStringLiteral("fraGlobal"));
    auto* g = new QGridLayout(fraGlobal);
    // Each row holds the addresses of three member pointers and the names for their controls. The
    // loop below creates the controls and stores them through those addresses, so a new caption,
    // box and unit row needs one more entry here and a larger array size.
    const std::array<std::tuple<QLabel**, QLineEdit**, QLabel**, const char*, const char*, const char*>, 5> globals = {{
        {&lblGapM, &txtGapM, &lblGapMunit, "lblGapM", "txtGapM", "lblGapMunit"},
        {&lblGapN, &txtGapN, &lblGapNunit, "lblGapN", "txtGapN", "lblGapNunit"},
        {&lblBlineM, &txtBlineM, &lblBlineMunit, "lblBlineM", "txtBlineM", "lblBlineMunit"},
        {&lblBlineN, &txtBlineN, &lblBlineNunit, "lblBlineN", "txtBlineN", "lblBlineNunit"},
        {&lblOffset, &txtOffset, &lblOffsetUnit, "lblOffset", "txtOffset", "lblOffsetUnit"},
    }};
    for (const auto& [cap, box, unit, nCap, nBox, nUnit] : globals) {
        *cap = label(fraGlobal, nCap);
        *box = edit(fraGlobal, nBox);
        *unit = label(fraGlobal, nUnit);
        addRow(g, *cap, *box, *unit, Qt::AlignRight);
    }
    lblConsult[0] = label(fraGlobal, "lblConsult(0)");
    lblConsult[0]->setWordWrap(true);
    lblConsult[0]->setAlignment(Qt::AlignHCenter);
    // The text spans columns 0 to 2, the width of a caption, box and unit row.
    g->addWidget(lblConsult[0], nextRow(g), 0, 1, 3);
    t0->addWidget(fraGlobal);
    t0->addStretch();

    // ---- page 1: Custom ----
    auto* tab1 = new QWidget;
    auto* t1 = new QVBoxLayout(tab1);
    fraLabSpecific = make<QGroupBox>(tab1, QStringLiteral("fraLabSpecific"));
    auto* l1 = new QGridLayout(fraLabSpecific);
    lblNWOpt = label(fraLabSpecific, "lblNWOpt");
    cboNWP_Opt = combo(fraLabSpecific, "cboNWP_Opt");
    addRow(l1, lblNWOpt, cboNWP_Opt, nullptr, Qt::AlignRight);
    lblDencity = label(fraLabSpecific, "lblDencity");
    cboDencity = combo(fraLabSpecific, "cboDencity");
    addRow(l1, lblDencity, cboDencity, nullptr, Qt::AlignRight);
    lblSpeeed = label(fraLabSpecific, "lblSpeeed");
    cboSpeeed = combo(fraLabSpecific, "cboSpeeed");
    addRow(l1, lblSpeeed, cboSpeeed, nullptr, Qt::AlignRight);
    lblPrintDirection = label(fraLabSpecific, "lblPrintDirection");
    cboPrintDirection = combo(fraLabSpecific, "cboPrintDirection");
    addRow(l1, lblPrintDirection, cboPrintDirection, nullptr, Qt::AlignRight);
    lblPrinterResH = label(fraLabSpecific, "lblPrinterResH");
    txtPrinterResH = edit(fraLabSpecific, "txtPrinterResH");
    Label3 = label(fraLabSpecific, "Label3");
    addRow(l1, lblPrinterResH, txtPrinterResH, Label3, Qt::AlignRight);
    lblPageWidth = label(fraLabSpecific, "lblPageWidth");
    txtPageWidth = edit(fraLabSpecific, "txtPageWidth");
    lblPWidthFooter = label(fraLabSpecific, "lblPWidthFooter");
    addRow(l1, lblPageWidth, txtPageWidth, lblPWidthFooter, Qt::AlignRight);
    lblPageHeight = label(fraLabSpecific, "lblPageHeight");
    txtPageHeight = edit(fraLabSpecific, "txtPageHeight");
    lblPHeightFooter = label(fraLabSpecific, "lblPHeightFooter");
    addRow(l1, lblPageHeight, txtPageHeight, lblPHeightFooter, Qt::AlignRight);
    chkFontUse = make<QCheckBox>(fraLabSpecific, QStringLiteral("chkFontUse"));
    l1->addWidget(chkFontUse, nextRow(l1), 0, 1, 3);
    lblConsult[1] = label(fraLabSpecific, "lblConsult(1)");
    lblConsult[1]->setWordWrap(true);
    lblConsult[1]->setAlignment(Qt::AlignHCenter);
    l1->addWidget(lblConsult[1], nextRow(l1), 0, 1, 3);
    t1->addWidget(fraLabSpecific);
    t1->addStretch();

    // The order of adding fixes the page numbers: this page is 0, the next is 1 and the
    // destination page is 2. The page column of the check table, the load steps and the timer's
    // range test all rely on these numbers.
    sstabKRX->addTab(tab0, QString());
    sstabKRX->addTab(tab1, QString());

    // ---- page 2: Device Options ----
    makeDestinationPage()->addStretch();

    // ---- kept, not shown: the printer takes none of these ----
    auto* kept = new QWidget(this);
    // The holder is hidden and stands in no layout, so its children take up no room and do not
    // appear. They are still children of the dialog, so the search in InitControls finds their
    // boxes and records their texts like the others.
    kept->setObjectName(QStringLiteral("fraKept"));
    kept->hide();
    lblMaxCopies = label(kept, "lblMaxCopies");
    txtMaxCopies = edit(kept, "txtMaxCopies");
    lblSetFormLenType = label(kept, "lblSetFormLenType");
    cboSetFormLenType = combo(kept, "cboSetFormLenType");
    lblSetFormLenP2Hdr = label(kept, "lblSetFormLenP2Hdr");
    txtSetFormLenP2 = edit(kept, "txtSetFormLenP2");
    lblSetFormLenP2Ftr = label(kept, "lblSetFormLenP2Ftr");
    // These two sit in the visible group, not in the hidden holder, because SetOrien shows and
    // hides the list as the print mode changes.
    lblNWP_Or = label(fraLabSpecific, "lblNWP_Or");
    cboNWP_Or = combo(fraLabSpecific, "cboNWP_Or");
    // The orientation list shows in image mode, under the print mode.
    l1->addWidget(lblNWP_Or, 0, 3);
    // Columns 3 and 4 lie to the right of the three columns that the consult text spans, so the
    // pair shares row 0 without moving the other controls.
    l1->addWidget(cboNWP_Or, 0, 4);
    lblTOFBackup = label(kept, "lblTOFBackup");
    cboTOFBackup = combo(kept, "cboTOFBackup");
    lblErrRep = label(kept, "lblErrRep");
    cboErrRep = combo(kept, "cboErrRep");
    lblRefX = label(kept, "lblRefX");
    txtRefX = edit(kept, "txtRefX");
    lblRefXunit = label(kept, "lblRefXunit");
    lblRefY = label(kept, "lblRefY");
    txtRefY = edit(kept, "txtRefY");
    lblRefYunit = label(kept, "lblRefYunit");
    cmdErrDesc = button(kept, "cmdErrDesc");
    cmdReset = button(kept, "cmdReset(0)");
    cmdAbout = button(kept, "cmdAbout(0)");
    cmdMemAlloc = button(kept, "cmdMemAlloc");

    top->addLayout(makeButtonRow());
    // The window follows its layout's size hint and the user cannot resize it. When a control is
    // shown or hidden, as SetOrien does with the orientation list, the window adjusts by itself.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connectShared();
    connect(cmdAbout, &QPushButton::clicked, this, &frmKRXSettings::cmdAbout_Click);
    selectAllOnFocus();
    // The window sees key presses before its controls (the debug key).
    ThermalSettingsUi::KeyPreview(this, [this](const QKeyEvent& e) { return Form_KeyDown(e); });

    // Loading.
    guard("Form_Load", [this] {
        // The flag stays false through the whole load and turns true at the end of tmrLoad_Timer.
        m_bLoaded = false;
        LoadMyResStrings();
        cmdDebug->hide();
        InitControls();
        // Page 0 is hidden but keeps its number, so Custom is still page 1. Its boxes remain
        // loaded, and inPlay brings one into the checks if its text changes.
        sstabKRX->setTabVisible(0, false);
        sstabKRX->setCurrentIndex(1);
        CommonForm::CenterForm(this);
        // Started last: the timer can fire only once the event loop runs, which is after this
        // constructor has returned and the dialog is being executed.
        tmrLoad->start();
    });
}

// Only fixed texts are set here, and no printer value is read. The unit text comes from the
// document's units, the same object InitControls uses to convert the stock size, so the captions
// and the numbers of the page size agree.
void frmKRXSettings::LoadMyResStrings()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmKRXSettings::LoadMyResStrings"));
    const classPtResource& r = g_objPtResource;
    loadSharedTexts();
    setWindowTitle(r.ID_FRMKRXSETTINGS_String1());
    lblPageWidth->setText(r.ID_FRMKRXSETTINGS_String3());
    lblPageHeight->setText(r.ID_FRMKRXSETTINGS_String4());
    lblGapM->setText(r.ID_FRMKRXSETTINGS_String5());
    lblGapN->setText(r.ID_FRMKRXSETTINGS_String6());
    lblBlineM->setText(r.ID_FRMKRXSETTINGS_String7());
    lblBlineN->setText(r.ID_FRMKRXSETTINGS_String8());
    lblOffset->setText(r.ID_FRMKRXSETTINGS_String9());
    for (QLabel* l : lblConsult)
        l->setText(r.ID_FRMKRXSETTINGS_String10());
    lblNWOpt->setText(r.ID_FRMKRXSETTINGS_String11());
    lblDencity->setText(r.ID_FRMKRXSETTINGS_String12());
    lblSpeeed->setText(r.ID_FRMKRXSETTINGS_String13());
    lblPrintDirection->setText(r.ID_FRMKRXSETTINGS_String14());
    lblRefX->setText(r.ID_FRMKRXSETTINGS_String15());
    lblRefY->setText(r.ID_FRMKRXSETTINGS_String16());
    lblPrinterResH->setText(r.ID_EXTRA_String74());
    Label3->setText(r.ID_EXTRA_String77());
    chkFontUse->setText(r.ID_FRMKRXSETTINGS_String24());
    const QString unit = docUnits().GetUnitsText();
    // The stock size and the page 0 values share one unit text; the two reference point boxes get
    // their own text below.
    for (QLabel* l : {lblPWidthFooter, lblPHeightFooter, lblGapMunit, lblGapNunit, lblBlineMunit, lblBlineNunit,
                      lblOffsetUnit})
        l->setText(unit);
    lblRefXunit->setText(r.ID_FRMKRXSETTINGS_String23());
    lblRefYunit->setText(r.ID_FRMKRXSETTINGS_String23());
    // The design texts of the controls that are kept but not shown.
    lblMaxCopies->setText(QStringLiteral("* Maximum copies supported :"));
    lblSetFormLenType->setText(QStringLiteral("* Set Form Length :"));
    lblSetFormLenP2Ftr->setText(QStringLiteral("Dots  [range 1...N]"));
    lblTOFBackup->setText(QStringLiteral("Top of Form Backup :"));
    lblErrRep->setText(QStringLiteral("Error reporting :"));
    cmdErrDesc->setText(QStringLiteral("Error Descriptions..."));
    cmdReset->setText(QStringLiteral("Restore &Defaults"));
    cmdAbout->setText(QStringLiteral("&About..."));
    cmdMemAlloc->setText(QStringLiteral("&Memory Settings..."));
}

// Fills the controls from the printer object and then takes the snapshot that inPlay depends on.
// With a reset pending, a freshly built classKRX supplies the label's list values while the text
// boxes still show m_oKRX, and m_oKRX itself is not changed here.
void frmKRXSettings::InitControls()
{
    // After Restore Defaults the label's own settings show their defaults until OK.
    classKRX defaults;
    const classKRX& label = m_bResetPending ? defaults : m_oKRX;
    fillLists(label, m_oKRX);
    const classUnits& u = docUnits();
    // The stock size is held in inches and shown in the document's units. ValidateAndPersist makes
    // the reverse conversion with fConvert2Inches, so the two places have to change together.
    txtPageWidth->setText(numText(u.fConvertUnits(m_oKRX.fStockWidth())));
    txtPageHeight->setText(numText(u.fConvertUnits(m_oKRX.fStockHeight())));
    txtGapM->setText(numText(m_oKRX.lGapM()));
    txtGapN->setText(numText(m_oKRX.lGapN()));
    txtBlineM->setText(numText(m_oKRX.lBlineM()));
    txtBlineN->setText(numText(m_oKRX.lBlineN()));
    txtOffset->setText(numText(m_oKRX.lOffset()));
    txtRefX->setText(numText(m_oKRX.lRefX()));
    txtRefY->setText(numText(m_oKRX.lRefY()));
    // Only a stored 1 ticks the box. ValidateAndPersist writes back 1 or 0, so a different stored
    // number becomes 0 on a successful OK unless the user ticks the box.
    chkFontUse->setChecked(m_oKRX.lFontUse() == 1);
    loadSharedValues(label.nNWP_Opt());
    // The snapshot has to come after the last setText. A box filled later than this would differ
    // from its recorded text and count as changed, so a hidden value nobody touched would be
    // checked and written.
    m_loaded.clear();
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        m_loaded.insert(e, e->text());
}

// Matches the orientation controls to the chosen print mode. Mode 2 hides the list and puts a
// fixed orientation text in the label, while mode 3 shows the list beside a plain caption. With no
// mode selected the item data reads as 0, which ends in the default branch and is logged.
void frmKRXSettings::SetOrien()
{
    const classPtResource& r = g_objPtResource;
    switch (cboNWP_Opt->currentData().toInt()) {
    case 2:
        cboNWP_Or->hide();
        lblNWP_Or->setText(r.ID_EXTRA_String23() + QStringLiteral(" ") + r.ID_EXTRA_String17());
        break;
    case 3:
        cboNWP_Or->show();
        lblNWP_Or->setText(r.ID_EXTRA_String23());
        break;
    default:
        classTrace::Current().LogicErr(kForm, QStringLiteral("SetOrien()"),
                                       QStringLiteral("cboNWP_Opt.ItemData =") +
                                           QString::number(cboNWP_Opt->currentData().toInt()) +
                                           QStringLiteral(" unexpected."));
        break;
    }
}

// A box inside the label group or the destination group counts even when untouched. Another box
// counts only if its text differs from the snapshot: a gap loaded as "3" is skipped while it reads
// "3" and takes part once it reads "4". Typing "3" again takes it out.
bool frmKRXSettings::inPlay(QLineEdit* box) const
{
    const bool shown = fraLabSpecific->isAncestorOf(box) || fraDest->isAncestorOf(box);
    return shown || m_loaded.value(box) != box->text();
}

// Returns true only after everything has been written. A false result means that a check or a
// conversion failed before the first setter ran, so the printer object still holds its former
// values.
bool frmKRXSettings::ValidateAndPersist()
{
    struct Check {
        QLineEdit* box;
        int page;   // -1: on no page
        std::function<bool()> ok;
    };
    // The order of the rows decides which problem the user meets first. If both the page width and
    // a changed gap are bad, the focus goes to the width. The two reference point boxes have no
    // row and are only tested by conversion further down.
    const Check checks[] = {
        {txtPrinterResH, 1, [&] { return m_oKRX.bVal_lPrinterResH(txtPrinterResH->text()); }},
        {txtMaxCopies, -1, [&] { return m_oKRX.bVal_lMaxCopies(txtMaxCopies->text()); }},
        {txtPageWidth, 1, [&] { return m_oKRX.bVal_fStockWidth(txtPageWidth->text()); }},
        {txtPageHeight, 1, [&] { return m_oKRX.bVal_fStockHeight(txtPageHeight->text()); }},
        {txtSetFormLenP2, -1,
         [&] { return m_oKRX.bVal_lSetFormLenP2(txtSetFormLenP2->text(), itemData(cboSetFormLenType)); }},
        {txtGapM, 0, [&] { return m_oKRX.bVal_fGapM(txtGapM->text()); }},
        {txtGapN, 0, [&] { return m_oKRX.bVal_fGapN(txtGapN->text()); }},
        {txtBlineM, 0, [&] { return m_oKRX.bVal_fBlineM(txtBlineM->text()); }},
        {txtBlineN, 0, [&] { return m_oKRX.bVal_fBlineN(txtBlineN->text()); }},
        {txtOffset, 0, [&] { return m_oKRX.bVal_fOffset(txtOffset->text()); }},
    };
    auto failed = [this](const Check& c) {
        // The page is brought forward before the box takes the focus. Page -1 and a hidden page
        // are left alone, because there is no tab to switch to.
        if (c.page >= 0 && sstabKRX->isTabVisible(c.page))
            sstabKRX->setCurrentIndex(c.page);
        c.box->setFocus();
        return false;
    };
    for (const Check& c : checks) {
        if (!inPlay(c.box))
            continue;   // the stored value, which the user cannot see, stays as it is
        // Starts as false so that a check that throws counts as failed: the error is logged below
        // and the user is sent to the box, just as for a value that was refused.
        bool ok = false;
        try {
            ok = c.ok();
        } catch (...) {
            classTrace::Current().SysError(kForm + QStringLiteral("ValidateAndPersist()"), TraceErr::FromCurrentException());
        }
        if (!ok)
            return failed(c);
    }
    // Every value converts before anything is written.
    const classUnits& u = docUnits();
    // Holds the converted values until all of them are ready. Passing the checks does not rule out
    // a failed conversion, and a setter called in between would leave the printer half updated.
    struct Values {
        int32_t res = 0, copies = 0, flen = 0;
        float w = 0, h = 0;
        float singles[7] = {};
        ListValues lists;
    } v;
    // The positions here must match the case numbers in setSingle below: index 0 is txtGapM, index
    // 4 is txtOffset and index 6 is txtRefY, which the default case takes.
    QLineEdit* const singleBoxes[7] = {txtGapM, txtGapN, txtBlineM, txtBlineN, txtOffset, txtRefX, txtRefY};
    // Names the box being converted, so the catch block knows where to put the focus. It is set
    // before each conversion and cleared before the lists are read, as no text box is to blame for
    // a failure there.
    QLineEdit* current = nullptr;
    try {
        current = txtPrinterResH;
        v.res = Vb::CLng(Vb::Val(txtPrinterResH->text()));
        current = txtMaxCopies;
        v.copies = Vb::CLng(Vb::Val(txtMaxCopies->text()));
        current = txtPageWidth;
        v.w = u.fConvert2Inches(singleOf(txtPageWidth));
        current = txtPageHeight;
        v.h = u.fConvert2Inches(singleOf(txtPageHeight));
        current = txtSetFormLenP2;
        v.flen = Vb::CLng(Vb::Val(txtSetFormLenP2->text()));
        for (int i = 0; i < 7; ++i) {
            current = singleBoxes[i];
            v.singles[i] = singleOf(singleBoxes[i]);
        }
        current = nullptr;
        v.lists = readLists();
    } catch (...) {
        classTrace::Current().SysError(kForm + QStringLiteral("ValidateAndPersist()"), TraceErr::FromCurrentException());
        // A box that is not in play gets no focus, since the user did not edit it and it is on no
        // visible page.
        if (current && inPlay(current))
            current->setFocus();
        return false;
    }
    // The reset that InitControls only previewed is carried out here. It comes before the setters
    // so that the values from the dialog land on top of the defaults; afterwards it could
    // overwrite them.
    if (m_bResetPending)
        m_oKRX.KRXDefaultSettings();
    // Written without asking inPlay, as are the stock width and height: their boxes are inside
    // fraLabSpecific, for which inPlay is always true.
    m_oKRX.SetPrinterResH(v.res);
    // The box for copies is hidden, so the stored value is replaced only if the text has changed
    // since loading. The form length and the seven Single values follow the same rule.
    if (inPlay(txtMaxCopies))
        m_oKRX.SetMaxCopies(v.copies);
    m_oKRX.SetStockWidth(v.w);
    m_oKRX.SetStockHeight(v.h);
    if (inPlay(txtSetFormLenP2))
        m_oKRX.SetSetFormLenP2(v.flen);
    // A switch, not a table of member pointers: GCC 12 with the sanitizers misreads such a table.
    const auto setSingle = [this](int i, float f) {
        switch (i) {
        case 0: m_oKRX.SetGapM(f); break;
        case 1: m_oKRX.SetGapN(f); break;
        case 2: m_oKRX.SetBlineM(f); break;
        case 3: m_oKRX.SetBlineN(f); break;
        case 4: m_oKRX.SetOffset(f); break;
        case 5: m_oKRX.SetRefX(f); break;
        default: m_oKRX.SetRefY(f); break;
        }
    };
    for (int i = 0; i < 7; ++i)
        if (inPlay(singleBoxes[i]))
            setSingle(i, v.singles[i]);
    m_oKRX.SetFontUse(chkFontUse->isChecked() ? 1 : 0);
    // PersistDest: the destination, its file and the title.
    writeListsAndDestination(v.lists);
    SetDlgTitle();
    return true;
}

// Runs once, as it stops its own timer, and opens the page the printer object names. Page 2 opens
// as 2; page 0 is hidden and becomes 1; an out of range number such as -1 or 7 also becomes 1.
void frmKRXSettings::tmrLoad_Timer()
{
    tmrLoad->stop();
    const int tab = m_oKRX.nTab();
    // The range is tested before isTabVisible, so a stored number outside 0 to 2 is not passed on
    // as a tab index.
    sstabKRX->setCurrentIndex(tab >= 0 && tab <= 2 && sstabKRX->isTabVisible(tab) ? tab : 1);
    // Set after the page switch, so whatever reacts to that switch still finds the flag false.
    m_bLoaded = true;
}

bool frmKRXSettings::Form_KeyDown(const QKeyEvent& e)
{
    // The masked modifiers must equal Ctrl and Alt exactly, so adding Shift or Meta makes the test
    // fail. Modifiers outside the mask, such as the keypad one, make no difference.
    if (e.key() != Qt::Key_Equal ||
        (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) !=
            (Qt::ControlModifier | Qt::AltModifier))
        return false;
    guard("Form_KeyDown", [this] { ToggleDebug(); });
    // Taken: a text box would otherwise type the equals sign into the user's value.
    return true;
}

// Handles keys that reach the dialog itself with the same test as the preview installed in the
// constructor. Other keys go on to QDialog, which keeps its usual handling of Escape and Enter.
void frmKRXSettings::keyPressEvent(QKeyEvent* e)
{
    if (Form_KeyDown(*e))
        return;
    QDialog::keyPressEvent(e);
}

void frmKRXSettings::cmdErrDesc_Click() { m_oKRX.ShowErrDesc(); }
void frmKRXSettings::cmdAbout_Click() { guard("cmdAbout_Click", [this] { m_oKRX.ShowAbout(); }); }
void frmKRXSettings::cmdDebug_Click() { m_oKRX.ShowKRX_Debug(); }

// Does not return until the dialog is closed. The dialog lives on the stack and works on the
// caller's krx directly, so there is no result to collect.
void KrxWindows::ShowSettings(classKRX& krx)
{
    frmKRXSettings dlg(krx, QApplication::activeWindow());
    dlg.exec();
}
