/*
 * Lets the user choose which bars of the main window are shown. Form_Load ticks the boxes from the
 * widgets' present state, and the rulers box from classBoss; OK stores the ticks in classBoss and
 * sets bCommandOK. mdicom_ShowToolbarsDlg runs the dialog and, if that flag is set, has the main
 * window rebuilt.
 */
#include "app/frmTulBaarz.h"

#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/classGUIContext.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "text/PtText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Runs one step of a handler; an unexpected error is reported and the next step goes on.
void step(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QStringLiteral("frmTulBaarz::") + QString::fromLatin1(sProc), f);
}

// Tests isHidden rather than isVisible: a bar that was not hidden itself counts as shown even
// while its parent is not on screen. A missing bar counts as not shown.
bool shown(const QWidget* w) { return w && !w->isHidden(); }
}

frmTulBaarz::frmTulBaarz(frmMain* main) : QDialog(main), m_main(main)
{
    setObjectName(QStringLiteral("frmTulBaarz"));
    // Keeps the flags Qt gave the dialog and takes away the minimise, maximise and context help
    // buttons.
    setWindowFlags((windowFlags() | Qt::Dialog) & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    setModal(true);
    CommonForm::SetHelpContext(this, 20);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QVBoxLayout(Frame1);
    // Fills the member through the reference, so the calls below both create the boxes and fix
    // their order from top to bottom.
    auto check = [this, grid](QCheckBox*& c, const char* name) {
        c = new QCheckBox(Frame1);
        c->setObjectName(QString::fromLatin1(name));
        grid->addWidget(c);
    };
    check(chkToolBar, "chkToolBar");
    check(chkEditBar, "chkEditBar");
    check(chkFontBar, "chkFontBar");
    check(chkToolBox, "chkToolBox");
    check(chkStatusBar, "chkStatusBar");
    check(chkRulers, "chkRulers");
    auto button = [this](QPushButton*& b, const char* name) {
        b = new QPushButton(Frame1);
        b->setObjectName(QString::fromLatin1(name));
    };
    // The Customize buttons are never shown.
    button(cmdCustToolBar, "cmdCustToolBar");
    button(cmdCustEditBar, "cmdCustEditBar");
    button(cmdFontBar, "cmdFontBar");
    // They are children of Frame1 but in no layout; left unhidden, they would appear with it, at
    // an unmanaged position.
    for (QPushButton* b : {cmdCustToolBar, cmdCustEditBar, cmdFontBar})
        b->hide();
    button(cmdOK, "cmdOK");
    button(cmdCancel, "cmdCancel");
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Last, because it writes to the widgets made above.
    Form_Load();
}

void frmTulBaarz::LoadMyResStrings()
{
    setWindowTitle(PtText("ID_frmTulBaarz_TITLE"));
    chkToolBar->setText(PtText("ID_frmTulBaarz_chkToolBar"));
    chkEditBar->setText(PtText("ID_frmTulBaarz_chkEditBar"));
    chkFontBar->setText(PtText("ID_frmTulBaarz_chkFontBar"));
    chkToolBox->setText(PtText("ID_frmTulBaarz_chkToolBox"));
    chkStatusBar->setText(PtText("ID_frmTulBaarz_chkStatusBar"));
    chkRulers->setText(PtText("ID_frmTulBaarz_chkRulers"));
    cmdCustToolBar->setText(PtText("ID_frmTulBaarz_cmdCustToolBar"));
    cmdCustEditBar->setText(PtText("ID_frmTulBaarz_cmdCustEditBar"));
    cmdFontBar->setText(PtText("ID_frmTulBaarz_cmdFontBar"));
    cmdOK->setText(PtText("ID_BTN_OK"));
    cmdCancel->setText(PtText("ID_BTN_CANCEL"));
}

void frmTulBaarz::Form_Load()
{
    step("Form_Load()", [this] { LoadMyResStrings(); });
    bCommandOK = false;
    step("Form_Load()", [this] { CommonForm::CenterForm(this); });
    if (m_main)
        setWindowIcon(m_main->windowIcon());
    // BoolToCheck's 1 becomes a tick and other values an empty box; the lambda "on" in cmdOK_Click
    // goes the opposite way.
    auto set = [](QCheckBox* c, bool b) { c->setCheckState(COMutils::BoolToCheck(b) == 1 ? Qt::Checked : Qt::Unchecked); };
    step("Form_Load()", [&] { set(chkToolBar, shown(m_main->Band(QStringLiteral("FileToolbar")))); });
    step("Form_Load()", [&] { set(chkEditBar, shown(m_main->Band(QStringLiteral("EditToolbar")))); });
    step("Form_Load()", [&] { set(chkFontBar, shown(m_main->Band(QStringLiteral("FontToolbar")))); });
    step("Form_Load()", [&] { set(chkToolBox, shown(m_main->Band(QStringLiteral("ObjectToolbar")))); });
    step("Form_Load()", [&] { set(chkStatusBar, shown(m_main->statusBar())); });
    step("Form_Load()", [&] {
        // Without a classBoss the box keeps its initial state, unticked.
        if (const classBoss* boss = ProgramObjects::Boss())
            set(chkRulers, boss->GetRulersVis());
    });
    // Greyed boxes keep the ticks set above, and cmdOK_Click stores them along with the rest.
    for (QCheckBox* c : {chkEditBar, chkFontBar, chkToolBox})
        c->setEnabled(!g_bPlivant);
}

void frmTulBaarz::cmdOK_Click()
{
    // Without a classBoss nothing is stored, yet the dialog still closes as accepted.
    if (classBoss* boss = ProgramObjects::Boss()) {
        auto on = [](const QCheckBox* c) { return COMutils::CheckToBool(c->checkState() == Qt::Checked ? 1 : 0); };
        // In Plivant mode the bars it hides are stored as they show: not shown.
        step("cmdOK_Click()", [&] { boss->SetToolBarVis(on(chkToolBar)); });
        step("cmdOK_Click()", [&] { boss->SetEditBarVis(on(chkEditBar)); });
        step("cmdOK_Click()", [&] { boss->SetFontBarVis(on(chkFontBar)); });
        step("cmdOK_Click()", [&] { boss->SetToolBoxVis(on(chkToolBox)); });
        step("cmdOK_Click()", [&] { boss->SetStatusBarVis(on(chkStatusBar)); });
        step("cmdOK_Click()", [&] { boss->SetRulersVis(on(chkRulers)); });
    }
    // Cancel and the title bar's close box leave this false, which is how mdicom_ShowToolbarsDlg
    // tells them from OK.
    bCommandOK = true;
    accept();
}

void frmTulBaarz::cmdCancel_Click() { reject(); }

namespace modMainMDICommon {

void mdicom_ShowToolbarsDlg(frmMain& main)
{
    try {
        frmTulBaarz dlg(&main);
        dlg.exec();
        if (!dlg.bCommandOK)
            return;
        // Runs after the choices are in classBoss and the modal dialog is closed; dlg itself is
        // destroyed on leaving the try block.
        main.BuildMainWindow(true);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("mdicom_ShowToolbarsDlg()"), TraceErr::FromCurrentException());
    }
}

}
