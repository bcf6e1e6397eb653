/*
 * Builds the settings dialog's three tabs on top of the shared thermal dialog, fills them from the
 * classEPL object and writes them back when the input holds up. Loading runs with m_bLoaded false;
 * a timer started at the end of the constructor selects the remembered tab and then raises the
 * flag. InitControls() copies values into the boxes, and ValidateAndPersist() checks all of them
 * before its first setter call. A pending reset, kept in m_bResetPending, changes what is shown at
 * once but reaches the printer object only in ValidateAndPersist(). The EplWindows functions at
 * the end open this dialog and its two companions.
 */
#include "printers/ui/frmEPLSettings.h"

#include "core/Globals1.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/ui/CommonForm.h"
#include "core/ui/Globals1_ui.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/NWP_Ini_Bas.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "printers/epl/classEPL.h"
#include "printers/ui/frmDebugEPL.h"
#include "printers/ui/frmEPLMemory.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Gives the text of a number in single precision and puts a zero before a leading point, so ".5"
// becomes "0.5". Other texts pass unchanged.
QString numText(double v) { return Vb::CStr(float(v)).startsWith(QLatin1Char('.')) ? QLatin1Char('0') + Vb::CStr(float(v)) : Vb::CStr(float(v)); }
}

frmEPLSettings::frmEPLSettings(classEPL& epl, QWidget* parent)
    : ThermalListSettingsDialog(epl, QStringLiteral("frmEPLSettings"), 46, parent), m_oEPL(epl)
{
    auto* top = new QVBoxLayout(this);
    sstabEPL = makeTabs(QStringLiteral("sstabEPL"));
    top->addWidget(sstabEPL);
    auto edit = [](QWidget* p, const char* name) { return make<QLineEdit>(p, QString::fromLatin1(name)); };
    auto combo = [](QWidget* p, const char* name) { return make<QComboBox>(p, QString::fromLatin1(name)); };
    auto button = [](QWidget* p, const QString& name) { return make<QPushButton>(p, name); };

    // ---- tab 0: global printer settings ----
    auto* tab0 = new QWidget;
    auto* t0 = new QVBoxLayout(tab0);
    fraGlobal = make<QGroupBox>(tab0, QStringLiteral("fraGlobal"));
    auto* g = new QGridLayout(fraGlobal);
    txtMaxCopies = edit(fraGlobal, "txtMaxCopies");
    txtPrinterResH = edit(fraGlobal, "txtPrinterResH");
    lblPageWidth = make<QLabel>(fraGlobal, QStringLiteral("lblPageWidth"));
    txtPageWidth = edit(fraGlobal, "txtPageWidth");
    lblPWidthFooter = make<QLabel>(fraGlobal, QStringLiteral("lblPWidthFooter"));
    lblPageHeight = make<QLabel>(fraGlobal, QStringLiteral("lblPageHeight"));
    txtPageHeight = edit(fraGlobal, "txtPageHeight");
    lblPHeightFooter = make<QLabel>(fraGlobal, QStringLiteral("lblPHeightFooter"));
    cboSetFormLenType = combo(fraGlobal, "cboSetFormLenType");
    lblSetFormLenP2Hdr = make<QLabel>(fraGlobal, QStringLiteral("lblSetFormLenP2Hdr"));
    txtSetFormLenP2 = edit(fraGlobal, "txtSetFormLenP2");
    lblSetFormLenP3Hdr = make<QLabel>(fraGlobal, QStringLiteral("lblSetFormLenP3Hdr"));
    txtSetFormLenP3 = edit(fraGlobal, "txtSetFormLenP3");
    const classPtResource& r = g_objPtResource;
    // Captions created in place are final. Those held in members get their text later, from
    // LoadMyResStrings(), InitControls() or InitFooters(), because it is set along with the values
    // or changes with them.
    addRow(g, new QLabel(r.ID_EXTRA_String78(), fraGlobal), txtMaxCopies, nullptr);
    addRow(g, new QLabel(r.ID_EXTRA_String180(), fraGlobal), txtPrinterResH, new QLabel(r.ID_EXTRA_String77(), fraGlobal));
    addRow(g, lblPageWidth, txtPageWidth, lblPWidthFooter);
    addRow(g, lblPageHeight, txtPageHeight, lblPHeightFooter);
    addRow(g, new QLabel(r.ID_EXTRA_String81(), fraGlobal), cboSetFormLenType, nullptr);
    addRow(g, lblSetFormLenP2Hdr, txtSetFormLenP2, new QLabel(r.ID_EXTRA_String89(), fraGlobal));
    addRow(g, lblSetFormLenP3Hdr, txtSetFormLenP3, new QLabel(r.ID_EXTRA_String182(), fraGlobal));
    auto* note0 = new QLabel(r.ID_FRMKRXSETTINGS_String10(), fraGlobal);
    note0->setWordWrap(true);
    g->addWidget(note0, nextRow(g), 0, 1, 3);
    t0->addWidget(fraGlobal);
    auto* b0 = new QHBoxLayout;
    cmdMemAlloc = button(tab0, QStringLiteral("cmdMemAlloc"));
    cmdAbout[0] = button(tab0, QStringLiteral("cmdAbout(0)"));
    b0->addWidget(cmdMemAlloc);
    b0->addStretch();
    b0->addWidget(cmdAbout[0]);
    t0->addLayout(b0);

    // ---- tab 1: the label's own printer settings ----
    auto* tab1 = new QWidget;
    auto* t1 = new QVBoxLayout(tab1);
    fraLabSpecific = make<QGroupBox>(tab1, QStringLiteral("fraLabSpecific"));
    auto* l1 = new QGridLayout(fraLabSpecific);
    cboNWP_Opt = combo(fraLabSpecific, "cboNWP_Opt");
    lblNWP_Or = make<QLabel>(fraLabSpecific, QStringLiteral("lblNWP_Or"));
    cboNWP_Or = combo(fraLabSpecific, "cboNWP_Or");
    cboPrintDirection = combo(fraLabSpecific, "cboPrintDirection");
    cboDencity = combo(fraLabSpecific, "cboDencity");
    cboSpeeed = combo(fraLabSpecific, "cboSpeeed");
    cboErrRep = combo(fraLabSpecific, "cboErrRep");
    cboTOFBackup = combo(fraLabSpecific, "cboTOFBackup");
    cmdErrDesc = button(fraLabSpecific, QStringLiteral("cmdErrDesc"));
    addRow(l1, new QLabel(r.ID_FRMKRXSETTINGS_String11(), fraLabSpecific), cboNWP_Opt, nullptr);
    addRow(l1, lblNWP_Or, cboNWP_Or, nullptr);
    addRow(l1, new QLabel(r.ID_FRMKRXSETTINGS_String14(), fraLabSpecific), cboPrintDirection, nullptr);
    addRow(l1, new QLabel(r.ID_FRMKRXSETTINGS_String12(), fraLabSpecific), cboDencity, nullptr);
    addRow(l1, new QLabel(r.ID_FRMKRXSETTINGS_String13(), fraLabSpecific), cboSpeeed, nullptr);
    addRow(l1, new QLabel(r.ID_EXTRA_String85(), fraLabSpecific), cboErrRep, cmdErrDesc);
    addRow(l1, new QLabel(r.ID_EXTRA_String86(), fraLabSpecific), cboTOFBackup, nullptr);
    auto* note1 = new QLabel(r.ID_FRMKRXSETTINGS_String10(), fraLabSpecific);
    note1->setWordWrap(true);
    l1->addWidget(note1, nextRow(l1), 0, 1, 3);
    t1->addWidget(fraLabSpecific);
    auto* b1 = new QHBoxLayout;
    cmdReset = button(tab1, QStringLiteral("cmdReset(0)"));
    cmdAbout[1] = button(tab1, QStringLiteral("cmdAbout(1)"));
    b1->addWidget(cmdReset);
    b1->addStretch();
    b1->addWidget(cmdAbout[1]);
    t1->addLayout(b1);

    // The order of the tabs matters: ValidateAndPersist() jumps to pages by number, 0 for the
    // global boxes, 1 for the lists and 2 for the destination.
    sstabEPL->addTab(tab0, QString());
    sstabEPL->addTab(tab1, QString());

    // ---- tab 2: where the output goes ----
    QVBoxLayout* t2 = makeDestinationPage();
    auto* b2 = new QHBoxLayout;
    // The button is made a child of the page that holds fraDest, so fraDest has to exist by now.
    cmdAbout[2] = button(fraDest->parentWidget(), QStringLiteral("cmdAbout(2)"));
    b2->addStretch();
    b2->addWidget(cmdAbout[2]);
    t2->addLayout(b2);
    t2->addStretch();

    top->addLayout(makeButtonRow());
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connectShared();
    for (QPushButton* b : cmdAbout)
        connect(b, &QPushButton::clicked, this, &frmEPLSettings::cmdAbout_Click);
    // textEdited reports typing only, so filling these boxes from code doesn't run InitFooters()
    // once per box. InitControls() calls it once itself when the boxes are filled.
    for (QLineEdit* e : {txtPrinterResH, txtPageWidth, txtPageHeight})
        connect(e, &QLineEdit::textEdited, this, [this] { InitFooters(); });
    auto* debugKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), this);
    connect(debugKey, &QShortcut::activated, this, &frmEPLSettings::ToggleDebug);

    selectAllOnFocus();
    // Loading.
    m_bLoaded = false;
    LoadMyResStrings();
    cmdDebug->hide();
    InitControls();
    // Only the page for the start; tmrLoad_Timer() replaces it with the one the printer object
    // names.
    sstabEPL->setCurrentIndex(2);
    CommonForm::CenterForm(this);
    tmrLoad->start();
}

void frmEPLSettings::LoadMyResStrings()
{
    const classPtResource& r = g_objPtResource;
    loadSharedTexts();
    setWindowTitle(ThermalSettingsUi::SetupTitle(m_oEPL.sPreenterName(), r.ID_EXTRA_String179()));
    for (QPushButton* b : cmdAbout)
        b->setText(r.ID_MENU_HELPABOUT());
    cmdMemAlloc->setText(r.ID_EXTRA_String90());
    cmdErrDesc->setText(r.ID_EXTRA_String87());
    cmdReset->setText(r.ID_EXTRA_String88());
    lblSetFormLenP2Hdr->setText(r.ID_EXTRA_String161());
    lblSetFormLenP3Hdr->setText(r.ID_EXTRA_String181());
    lblNWP_Or->setText(r.ID_EXTRA_String23());
}

// Fills every tab from two sources. Settings of the label come from a fresh classEPL while a reset
// is pending, whereas stock size and form length always come from m_oEPL, so Restore Defaults
// leaves those boxes at the stored values. The printer object itself is not changed here.
void frmEPLSettings::InitControls()
{
    // After Restore Defaults the label's own settings show their defaults until OK.
    classEPL defaults;
    // Both choices are existing objects, so this binds a reference and copies nothing.
    const classEPL& label = m_bResetPending ? defaults : m_oEPL;
    lblPageWidth->setText(ThermalSettingsUi::FieldCaption(classEPL::sPWidthTitle()));
    lblPageHeight->setText(ThermalSettingsUi::FieldCaption(classEPL::sPHeightTitle()));
    fillLists(label, m_oEPL);
    const classUnits& u = docUnits();
    // Stock sizes are stored in inches and shown in the document's unit: a width of 4 would read
    // 101.6 in millimetres. ValidateAndPersist() converts them back.
    txtPageWidth->setText(numText(u.fConvertUnits(m_oEPL.fStockWidth())));
    txtPageHeight->setText(numText(u.fConvertUnits(m_oEPL.fStockHeight())));
    txtSetFormLenP3->setText(QString::number(m_oEPL.lSetFormLenP3()));
    loadSharedValues(label.nNWP_Opt());
    // Comes last because it reads the boxes filled above.
    InitFooters();
}

// Refreshes the unit shown beside width and height and tries out the numbers in the boxes. The
// results of the conversions are dropped; they are made only for the errors they may raise, and
// the unit text is set whatever they find.
void frmEPLSettings::InitFooters()
{
    const QString unit = QStringLiteral(" (") + docUnits().GetUnitsText() + QStringLiteral(")");
    auto read = [this](QLineEdit* e, bool whole, const char* name) {
        try {
            const double v = Vb::Val(e->text());
            // Only the resolution has to fit a 32-bit whole number. As this runs on each edit, the
            // message comes with the keystroke that goes too far: 300000000 still fits, and one
            // more 0 makes 3000000000, above the limit of 2147483647.
            if (whole)
                (void)Vb::CLng(v);
        } catch (const VbError& err) {
            // Error 6 is Visual Basic's overflow, which the user can cause by typing and is told
            // about. Other errors go to the trace.
            if (err.Number() == 6)
                DialogService::Current().MsgBox(g_objPtResource.ID_EXTRA_String83(), Vb::vbOKOnly, windowTitle());
            else
                classTrace::Current().SysError(m_sForm + QString::fromLatin1(name), TraceErr::FromVbError(err));
        }
    };
    read(txtPrinterResH, true, "InitFooters() ErrHandHor");
    read(txtPageWidth, false, "InitFooters() ErrHandHor");
    lblPWidthFooter->setText(unit);
    read(txtPageHeight, false, "InitFooters() ErrHandVer");
    lblPHeightFooter->setText(unit);
}

// The second list matters only for the choice whose data value is 3. For the others it is hidden
// and its caption is extended, so the row doesn't look empty.
void frmEPLSettings::SetOrien()
{
    if (cboNWP_Opt->currentData().toInt() == 3) {
        cboNWP_Or->show();
        lblNWP_Or->setText(g_objPtResource.ID_EXTRA_String23());
    } else {
        cboNWP_Or->hide();
        lblNWP_Or->setText(g_objPtResource.ID_EXTRA_String23() + QStringLiteral(" ") + g_objPtResource.ID_EXTRA_String17());
    }
}

void frmEPLSettings::SetLocationCaption() { setWindowTitle(locationTitle(m_oEPL.sDisp_PrinterLoc())); }

// Works in stages: the number boxes, the output file, the lists, and only then the writing. Each
// failed stage returns false after bringing up the page concerned, with no setter called so far.
// The order of the table decides which box is reported first when several are wrong.
bool frmEPLSettings::ValidateAndPersist()
{
    struct Check {
        QLineEdit* box;
        std::function<bool()> ok;
    };
    const classUnits& u = docUnits();
    // The tests are stored as functions and run one by one in the loop, so those after the first
    // failure are never called.
    const Check checks[] = {
        {txtPrinterResH, [&] { return m_oEPL.bVal_lPrinterResH(txtPrinterResH->text()); }},
        {txtMaxCopies, [&] { return m_oEPL.bVal_lMaxCopies(txtMaxCopies->text()); }},
        // The stock limit holds for the number as typed, in the document's unit.
        {txtPageWidth, [&] { return m_oEPL.bVal_fStockWidth(txtPageWidth->text()); }},
        {txtPageHeight, [&] { return m_oEPL.bVal_fStockHeight(txtPageHeight->text()); }},
        {txtSetFormLenP2,
         [&] { return m_oEPL.bVal_lSetFormLenP2(txtSetFormLenP2->text(), itemData(cboSetFormLenType)); }},
        {txtSetFormLenP3, [&] { return m_oEPL.bVal_lSetFormLenP3(txtSetFormLenP3->text()); }},
    };
    for (const Check& c : checks) {
        bool ok = false;
        try {
            // A test that throws leaves ok false, so it is traced and then treated like a refused
            // value.
            ok = c.ok();
        } catch (...) {
            classTrace::Current().SysError(m_sForm + QStringLiteral("ValidateAndPersist()"),
                                           TraceErr::FromCurrentException());
        }
        if (!ok) {
            // The boxes in the table sit on tab 0, which must be in front before one of them can
            // usefully take the focus.
            sstabEPL->setCurrentIndex(0);
            c.box->setFocus();
            c.box->selectAll();
            return false;
        }
    }
    // Destination 3 needs a file name. Blanks alone count as none; whether the file can be written
    // is not tested here.
    if (ChosenDest() == 3 && txtFile->text().trimmed().isEmpty()) {
        DialogService::Current().MsgBox(g_objPtResource.Text("ID_NWP_OUTPUT_FILE_MISSING"),
                                        Vb::vbOKOnly, windowTitle());
        sstabEPL->setCurrentIndex(2);
        txtFile->setFocus();
        return false;
    }
    // Every value converts before anything is written.
    ListValues lists;
    try {
        lists = readLists();
    } catch (...) {
        classTrace::Current().SysError(m_sForm + QStringLiteral("ValidateAndPersist()"), TraceErr::FromCurrentException());
        sstabEPL->setCurrentIndex(1);
        return false;
    }
    // The defaults go in first and the dialog's values after them. The other way round, the reset
    // could wipe out what the user has just typed.
    if (m_bResetPending)
        m_oEPL.EPLDefaultSettings();
    m_oEPL.SetPrinterResH(Vb::CLng(Vb::Val(txtPrinterResH->text())));
    m_oEPL.SetMaxCopies(Vb::CLng(Vb::Val(txtMaxCopies->text())));
    // The typed number is in the document's unit, so 101.6 in millimetres is stored as 4 inches.
    m_oEPL.SetStockWidth(u.fConvert2Inches(float(Vb::Val(txtPageWidth->text()))));
    m_oEPL.SetStockHeight(u.fConvert2Inches(float(Vb::Val(txtPageHeight->text()))));
    m_oEPL.SetSetFormLenP2(Vb::CLng(Vb::Val(txtSetFormLenP2->text())));
    m_oEPL.SetSetFormLenP3(Vb::CLng(Vb::Val(txtSetFormLenP3->text())));
    writeListsAndDestination(lists);
    // The title shows the printer's location as the object now holds it, so it is refreshed after
    // the destination has been written.
    SetLocationCaption();
    return true;
}

// Ends the loading phase and runs once, as it stops its own timer. The tab is selected before the
// flag is raised, so this change still counts as part of loading.
void frmEPLSettings::tmrLoad_Timer()
{
    tmrLoad->stop();
    sstabEPL->setCurrentIndex(m_oEPL.nTab());
    m_bLoaded = true;
}

// One handler serves the About buttons of all three tabs.
void frmEPLSettings::cmdAbout_Click() { guard("cmdAbout_Click", [this] { m_oEPL.ShowAbout(); }); }
void frmEPLSettings::cmdErrDesc_Click() { m_oEPL.ShowErrDesc(); }
void frmEPLSettings::cmdMemAlloc_Click() { m_oEPL.ShowMemoryDialog(); }
void frmEPLSettings::cmdDebug_Click() { m_oEPL.ShowEPL_Debug(); }

void frmEPLSettings::ToggleDebug()
{
    // Asks for the keys held down at this moment, so the combination with Shift added does
    // nothing.
    if ((QApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0)
        return;
    toggleDebugButton();
}

// The dialog lives on the stack and exec() blocks until it closes, so epl must stay alive that
// long. The result is ignored because the dialog has stored its values itself by then.
void EplWindows::ShowSettings(classEPL& epl)
{
    frmEPLSettings dlg(epl, QApplication::activeWindow());
    dlg.exec();
}

// The active window becomes the parent. Opened while the settings dialog is active, this one
// therefore lies above it and blocks it until closed.
void EplWindows::ShowMemory(classEPL& epl)
{
    frmEPLMemory dlg(epl, QApplication::activeWindow());
    dlg.exec();
}

void EplWindows::ShowDebug(classEPL& epl)
{
    frmDebugEPL dlg(epl, QApplication::activeWindow());
    dlg.exec();
}
