// The Page Setup dialog's printer page: printer, paper, orientation, the user-defined page size
// and the printer's own settings screen. Every choice goes into the working printer.
#include "print/ui/frmPageSetup.h"

#include "core/AppState.h"
#include "core/CoreMsgBox.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/mod_Localization.h"
#include "core/ui/CommonForm.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "printers/PrinterObjects.h"
#include "printers/ThermalPrinterSettings.h"
#include "printers/classPBoss.h"
#include "text/PtText.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using CommonForm::MakeNamed;

// A small picture of a sheet upright or on its side.
QPixmap sheetPicture(bool landscape)
{
    QPixmap pm(32, 32);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // Both sheets measure 27 by 20, turned by a quarter, and are placed near the middle of the 32
    // by 32 picture.
    p.drawRect(landscape ? QRect(2, 8, 27, 20) : QRect(6, 2, 20, 27));
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("A"));
    return pm;
}

// Signals are blocked because clear and the first addItem both move the current index, which would
// run the Click handling on an unfinished list. Afterwards a list with entries stands at index 0
// and an empty one at -1; the callers have to reckon with that 0 when they select.
void fill(QComboBox* c, const QList<PBossListItem>& items)
{
    const QSignalBlocker block(c);
    c->clear();
    for (const PBossListItem& it : items)
        c->addItem(it.text, it.data);
}

// Shows one to five decimals: 8.5 stays 8.5 and 2.123456 becomes 2.12346. That is finer than the
// three decimals used for a fixed paper size.
QString userText(float v)
{
    return mod_Localization::TargetLanguage_NumStrConvert(2, Vb::Format(double(v), QStringLiteral("##0.0####")),
                                                          g_LangSchemeName);
}

// The reverse of userText: the scheme's decimal sign becomes a period before Vb::Val reads the
// number. Text without a leading number gives 0.
float readNumber(const QString& text)
{
    return float(Vb::Val(mod_Localization::TargetLanguage_NumStrConvert(1, text, g_LangSchemeName)));
}
}

// Creates the printer page and, once all widgets exist, connects them. What is visible or enabled
// here is only a start; fnInitThisPrinter and fnInitPageSize set it for the printer and paper
// chosen.
void frmPageSetup::buildPrinterPage(QWidget* page)
{
    fraPrinter = MakeNamed<QGroupBox>(page, QStringLiteral("fraPrinter"));
    Label1 = MakeNamed<QLabel>(fraPrinter, QStringLiteral("Label1"));
    cboPrinterName = MakeNamed<QComboBox>(fraPrinter, QStringLiteral("cboPrinterName"));
    Label1->setBuddy(cboPrinterName);
    lblPortHdr = MakeNamed<QLabel>(fraPrinter, QStringLiteral("lblPortHdr"));
    cmdSetup = MakeNamed<QPushButton>(fraPrinter, QStringLiteral("cmdSetup"));
    auto* pg = new QGridLayout(fraPrinter);
    pg->addWidget(Label1, 0, 0);
    pg->addWidget(cboPrinterName, 0, 1);
    pg->addWidget(cmdSetup, 0, 2);
    pg->addWidget(lblPortHdr, 1, 1, 1, 2);
    pg->setColumnStretch(1, 1);

    fraPaper = MakeNamed<QGroupBox>(page, QStringLiteral("fraPaper"));
    lblPaperSize = MakeNamed<QLabel>(fraPaper, QStringLiteral("lblPaperSize"));
    cboPaperSize = MakeNamed<QComboBox>(fraPaper, QStringLiteral("cboPaperSize"));
    lblPaperSize->setBuddy(cboPaperSize);
    lblPaperSource = MakeNamed<QLabel>(fraPaper, QStringLiteral("lblPaperSource"));
    cboPaperSource = MakeNamed<QComboBox>(fraPaper, QStringLiteral("cboPaperSource"));
    lblPaperSource->setBuddy(cboPaperSource);
    lblNoPaperInfo = MakeNamed<QLabel>(fraPaper, QStringLiteral("lblNoPaperInfo"));
    lblNoPaperInfo->setWordWrap(true);
    auto* ag = new QGridLayout(fraPaper);
    ag->addWidget(lblPaperSize, 0, 0);
    ag->addWidget(cboPaperSize, 0, 1);
    ag->addWidget(lblPaperSource, 1, 0);
    ag->addWidget(cboPaperSource, 1, 1);
    ag->addWidget(lblNoPaperInfo, 2, 0, 1, 2);
    ag->setColumnStretch(1, 1);
    fraNWP = MakeNamed<QGroupBox>(page, QStringLiteral("fraNWP"));
    lblNWP = MakeNamed<QLabel>(fraNWP, QStringLiteral("lblNWP"));
    lblNWP->setWordWrap(true);
    (new QVBoxLayout(fraNWP))->addWidget(lblNWP);
    fraNWP->hide();

    fraOrientation = MakeNamed<QGroupBox>(page, QStringLiteral("fraOrientation"));
    optPortrait = MakeNamed<QRadioButton>(fraOrientation, QStringLiteral("optPortrait"));
    optLandscape = MakeNamed<QRadioButton>(fraOrientation, QStringLiteral("optLandscape"));
    imgOrientation = MakeNamed<QLabel>(fraOrientation, QStringLiteral("imgOrientation"));
    auto* og = new QGridLayout(fraOrientation);
    og->addWidget(imgOrientation, 0, 0, 2, 1);
    og->addWidget(optPortrait, 0, 1);
    og->addWidget(optLandscape, 1, 1);

    fraUser = MakeNamed<QGroupBox>(page, QStringLiteral("fraUser"));
    lblUserWidth = MakeNamed<QLabel>(fraUser, QStringLiteral("lblUserWidth"));
    txtUserWidth = MakeNamed<QLineEdit>(fraUser, QStringLiteral("txtUserWidth"));
    lblUserHeight = MakeNamed<QLabel>(fraUser, QStringLiteral("lblUserHeight"));
    txtUserHeight = MakeNamed<QLineEdit>(fraUser, QStringLiteral("txtUserHeight"));
    lblUserWidth->setBuddy(txtUserWidth);
    lblUserHeight->setBuddy(txtUserHeight);
    // The size can be typed only while paper size 256 is selected; fnInitPageSize switches both
    // fields accordingly.
    txtUserWidth->setEnabled(false);
    txtUserHeight->setEnabled(false);
    cmdAuto = MakeNamed<QPushButton>(fraUser, QStringLiteral("cmdAuto"));
    auto* ug = new QGridLayout(fraUser);
    ug->addWidget(lblUserWidth, 0, 0);
    ug->addWidget(txtUserWidth, 0, 1);
    ug->addWidget(lblUserHeight, 1, 0);
    ug->addWidget(txtUserHeight, 1, 1);
    ug->addWidget(cmdAuto, 2, 1);

    // The thermal settings take the paper frame's place.
    auto* grid = new QGridLayout(page);
    grid->addWidget(fraPrinter, 0, 0, 1, 2);
    grid->addWidget(fraPaper, 1, 0, 1, 2);
    grid->addWidget(fraNWP, 1, 0, 1, 2);
    grid->addWidget(fraOrientation, 2, 0);
    grid->addWidget(fraUser, 2, 1);
    grid->setRowStretch(3, 1);

    // Index -1 means that nothing is selected, so there is no printer to set up. The paper lists
    // filter it in the same way.
    connect(cboPrinterName, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboPrinterName_Click();
    });
    connect(cboPaperSize, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboPaperSize_Click();
    });
    connect(cboPaperSource, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && m_bLoaded && m_clsLayoutTmp)
            m_clsLayoutTmp->Refresh(false);
    });
    // A change of orientation toggles both buttons, one on and one off. Only the one going on
    // acts, so a change is handled once.
    connect(optLandscape, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optLandscape_Click();
    });
    connect(optPortrait, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optPortrait_Click();
    });
    connect(cmdAuto, &QPushButton::clicked, this, &frmPageSetup::cmdAuto_Click);
    connect(cmdSetup, &QPushButton::clicked, this, &frmPageSetup::cmdSetup_Click);
    // textChanged also fires for text set by the program, which is why fnInitPageSize blocks the
    // signals of both fields while it fills them. Otherwise storeUserSize would take its text for
    // typing and switch the automatic size off.
    connect(txtUserWidth, &QLineEdit::textChanged, this, &frmPageSetup::txtUserWidth_Change);
    connect(txtUserHeight, &QLineEdit::textChanged, this, &frmPageSetup::txtUserHeight_Change);
}

// Fills the printer list and selects the document's printer, which leads through
// cboPrinterName_Click to fnInitThisPrinter. The printer is looked up by name and port joined
// together, as in the paper lists.
void frmPageSetup::fnInitPrinterName()
{
    const classPrinterMDI* doc = CurrentDocument::Printer();
    m_sPrinterName = doc ? doc->sPrinterName() : QString();
    m_sPrinterPort = doc ? doc->sPrinterLoc() : QString();
    classPBoss* boss = ProgramObjects::PBoss();
    QList<PBossListItem> items;
    int16_t n = boss ? boss->FillPrinters_cbo(items, m_sPrinterName + m_sPrinterPort, false) : int16_t(-1);
    fill(cboPrinterName, items);
    // The document's printer is not in the list, or there is no catalogue. The first printer then
    // takes its place; with an empty list nothing is selected and no printer is set up.
    if (n < 0) {
        trace(QStringLiteral("::fnInitPrinterName - WARNING - ListIndex = -1 - ") + m_sPrinterName + m_sPrinterPort);
        if (!items.isEmpty())
            n = 0;
    }
    if (n >= 0)
        ListSelectPrinter(n);
}

// Makes sure that the Click handling runs exactly once. setCurrentIndex reports only a real
// change, and after fill the list already stands at 0, so selecting entry 0 needs the direct call.
void frmPageSetup::ListSelectPrinter(int index)
{
    if (cboPrinterName->currentIndex() != index)
        cboPrinterName->setCurrentIndex(index);
    else
        cboPrinterName_Click();
}

// Name and port are both set before fnInitThisPrinter, which compares and uses them. The port
// comes from the catalogue by the number kept with the list entry. Exceptions end here, so the
// wait cursor is always taken off again.
void frmPageSetup::cboPrinterName_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_sPrinterName = cboPrinterName->currentText();
        classPBoss* boss = ProgramObjects::PBoss();
        m_sPrinterPort = boss ? boss->GetLoc(int16_t(cboPrinterName->currentData().toInt())) : QString();
        fnInitThisPrinter();
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmPageSetup::cboPrinterName_Click()"),
                                       TraceErr::FromCurrentException());
    }
    QApplication::restoreOverrideCursor();
}

// Puts a new working printer in place for the selected name and port, then refills the page from
// it. If name and port are those already set up, all of that is skipped and only the layout is
// refreshed.
void frmPageSetup::fnInitThisPrinter()
{
    trace(QStringLiteral("::fnInitThisPrinter"));
    if (!(m_sInitPrinterName == cboPrinterName->currentText() && m_sInitPrinterPort == m_sPrinterPort)) {
        // A printer that cannot be set up leaves the previous one in place, with a message.
        auto next = std::make_unique<classPrinterMDI>();
        // The new printer is built aside in next, so m_clsPrinterTmp stays untouched until the
        // setup has succeeded.
        try {
            // While the dialog is still loading, the document's own printer is copied with its
            // settings. After that a choice by the user starts from a fresh setup of the chosen
            // printer. With no document printer during loading, next stays as constructed.
            if (m_bLoaded) {
                next->Setup(cboPrinterName->currentText(), m_sPrinterPort);
            } else if (const classPrinterMDI* doc = CurrentDocument::Printer()) {
                next->EquateMeTo(*doc);
            }
        } catch (const VbError& e) {
            CoreMsgBox::Show(e.Description(), CoreMsgBox::vbExclamation | CoreMsgBox::vbOKOnly, QString());
            // Without the block, going back in the list would run cboPrinterName_Click again from
            // inside this call. If the previous name is not found, findText gives -1 and the list
            // shows no selection.
            const QSignalBlocker block(cboPrinterName);
            const int back = cboPrinterName->findText(m_sInitPrinterName, Qt::MatchExactly);
            cboPrinterName->setCurrentIndex(back);
            m_sPrinterName = m_sInitPrinterName;
            m_sPrinterPort = m_sInitPrinterPort;
            return;
        }
        m_clsPrinterTmp = std::move(next);
        fnInitPortLabel();
        // The layout reaches its printer through a function that holds this plain pointer. The
        // move above has let go of the previous printer, so the layout must get the new function
        // before anything asks it for the page.
        classPrinterMDI* p = m_clsPrinterTmp.get();
        if (m_clsLayoutTmp)
            m_clsLayoutTmp->SetPrnClass([p] { return classPrinterMDI::PageOf(p); });
        // Noted only after success: these two are what a later failed choice returns to, and what
        // the test at the top compares with.
        m_sInitPrinterName = m_sPrinterName;
        m_sInitPrinterPort = m_sPrinterPort;
        // The size list has to be filled before the orientation is set, because both orientation
        // handlers call fnInitPageSize, which does nothing on an empty list and otherwise reads
        // the selected entry.
        fnInitPaperSize();
        fnInitPaperSource();
        fnInitOrientation();
        const int16_t kind = p->nPType();
        if (kind == 2) {
            // A thermal printer new to the program takes the label's size as its stock.
            auto* settings = dynamic_cast<ThermalPrinterSettings*>(p->ActiveSlave());
            // The cast gives null when the active settings are not of the thermal kind, and
            // nothing is adopted then.
            if (settings && m_clsLayoutTmp) {
                // m_values are in the unit of the dialog and need this factor. While loading, the
                // sizes come from the layout itself and are passed on as they are.
                const float f = m_clsLayoutTmp->CalcUnitsFactor(5);
                if (m_bLoaded)
                    settings->AdoptStockSize(float(m_values.fLabelWidth) * f, float(m_values.fLabelHeight) * f);
                else
                    settings->AdoptStockSize(m_clsLayoutTmp->GetLabelWidth(), m_clsLayoutTmp->GetLabelHeight());
            }
            // A layout is adapted only to a printer the user chose, not to the one found on
            // opening. It happens after AdoptStockSize, so the comparison uses the stock size just
            // adopted.
            if (m_bLoaded)
                fitLayoutToThermalStock();
            fnInitNWPSettings();
            fraNWP->show();
            fraPaper->hide();
            fraOrientation->hide();
            fraUser->hide();
        } else {
            fraNWP->hide();
            fraPaper->show();
            // Which frames appear depends on what this printer offers; the paper frame itself
            // stays, as it also holds the message for a printer without paper choices.
            fraOrientation->setVisible(p->bPOOrient());
            fraUser->setVisible(p->bPOSize());
            cboPaperSize->setVisible(p->bPOSize());
            lblPaperSize->setVisible(p->bPOSize());
            cboPaperSource->hide();
            lblPaperSource->hide();
            // The message takes over when neither size nor source can be chosen. Kind 1 points the
            // user to the setup button and kind 3 shows an empty label.
            if (p->bPOSize() || p->bPOSource()) {
                lblNoPaperInfo->hide();
            } else {
                lblNoPaperInfo->show();
                if (kind == 1)
                    lblNoPaperInfo->setText(PtText(PtId::ID_FRM_PAGESET_SOME_PARAMS_NOT_SET) +
                                            PtText(PtId::ID_FRM_PAGESET_CLICK_SETUP));
                else if (kind == 3)
                    lblNoPaperInfo->clear();
            }
        }
        cmdSetup->show();
    }
    // Reached also when the printer was the same as before, but not after a failed setup, which
    // returned earlier. During loading nothing is refreshed here.
    if (m_bLoaded && m_clsLayoutTmp)
        m_clsLayoutTmp->Refresh(true);
}

// The catalogue reads a printer's capabilities once, when it is first asked for the printer.
static classPBoss* catalogueWith(const QString& sName, const QString& sPort)
{
    // GetAPrinter is called for its effect on the catalogue and its result is dropped. It works on
    // copies, so the caller's name and port stay as they are. The result is null when there is no
    // catalogue.
    classPBoss* boss = ProgramObjects::PBoss();
    if (boss) {
        QString n = sName, l = sPort;
        boss->GetAPrinter(n, l);
    }
    return boss;
}

// Fills the size list and selects the working printer's size. The selection runs
// cboPaperSize_Click, which stores the size and fills the page fields.
void frmPageSetup::fnInitPaperSize()
{
    trace(QStringLiteral("::fnInitPaperSize"));
    classPBoss* boss = catalogueWith(m_sPrinterName, m_sPrinterPort);
    QList<PBossListItem> items;
    const int16_t n = boss && m_clsPrinterTmp
                          ? boss->FillSize_cbo(items, m_sPrinterName + m_sPrinterPort, m_clsPrinterTmp->nPaperSize())
                          : int16_t(-1);
    fill(cboPaperSize, items);
    // No entry matches, so the Click handling does not run and the working printer keeps its size,
    // even though a list with entries shows its first one.
    if (n < 0)
        return;
    // As in ListSelectPrinter: fill leaves index 0 current, so a match at 0 brings no signal and
    // needs the direct call.
    if (cboPaperSize->currentIndex() != n)
        cboPaperSize->setCurrentIndex(n);
    else
        cboPaperSize_Click();
}

void frmPageSetup::fnInitPaperSource()
{
    trace(QStringLiteral("::fnInitPaperSource"));
    classPBoss* boss = catalogueWith(m_sPrinterName, m_sPrinterPort);
    QList<PBossListItem> items;
    const int16_t n = boss && m_clsPrinterTmp ? boss->FillSource_cbo(items, m_sPrinterName + m_sPrinterPort,
                                                                      m_clsPrinterTmp->nPaperSource())
                                              : int16_t(-1);
    fill(cboPaperSource, items);
    // Selecting the printer's own source is not a choice by the user and must not redraw the
    // layout. A result of -1 leaves the list without a selection.
    const QSignalBlocker block(cboPaperSource);
    cboPaperSource->setCurrentIndex(n);
}

void frmPageSetup::cboPaperSize_Click()
{
    if (!m_clsPrinterTmp)
        return;
    // Stored first, because fnInitPageSize asks the working printer for the width and height of
    // its paper.
    m_clsPrinterTmp->SetPaperSize(int16_t(cboPaperSize->currentData().toInt()));
    fnInitPageSize();
    if (m_clsLayoutTmp)
        m_clsLayoutTmp->Refresh(false);
}

// Sets the option button from the working printer: 2 is landscape, every other value portrait.
// Either branch ends in the matching Click method, which sets the picture, the page fields and the
// printer.
void frmPageSetup::fnInitOrientation()
{
    if (!m_clsPrinterTmp)
        return;
    QRadioButton* on = m_clsPrinterTmp->nOrientation() == 2 ? optLandscape : optPortrait;
    if (on->isChecked()) {
        // Switching an option on runs its Click handling, also when it is on already.
        on == optLandscape ? optLandscape_Click() : optPortrait_Click();
    } else {
        on->setChecked(true);
    }
}

void frmPageSetup::optLandscape_Click()
{
    imgOrientation->setPixmap(sheetPicture(true));
    // fnInitPageSize goes by the option buttons and not by the printer's orientation, so it can
    // run before SetOrientation.
    fnInitPageSize();
    if (m_clsPrinterTmp)
        m_clsPrinterTmp->SetOrientation(2);
    if (m_bLoaded && m_clsLayoutTmp)
        m_clsLayoutTmp->Refresh(false);
}

// The counterpart of optLandscape_Click, with orientation 1. Both wait for m_bLoaded before they
// refresh, so setting the button during loading does not redraw.
void frmPageSetup::optPortrait_Click()
{
    imgOrientation->setPixmap(sheetPicture(false));
    fnInitPageSize();
    if (m_clsPrinterTmp)
        m_clsPrinterTmp->SetOrientation(1);
    if (m_bLoaded && m_clsLayoutTmp)
        m_clsLayoutTmp->Refresh(false);
}

// Fills the two page size fields for the paper selected and the way the page lies. For paper size
// 256 the fields can be edited and the size shown is stored back into the printer; for other sizes
// they only display the paper's measures.
void frmPageSetup::fnInitPageSize()
{
    trace(QStringLiteral("::fnInitPageSize"));
    if (cboPaperSize->count() == 0 || !m_clsPrinterTmp)
        return;
    // While this flag is up, fnSetUserAuto does nothing. Each branch lowers it once the fields are
    // filled.
    m_bPageSizeInit = true;
    classPrinterMDI& p = *m_clsPrinterTmp;
    // Counts as portrait also when neither button is on yet.
    const bool portrait = optPortrait->isChecked() || !optLandscape->isChecked();
    // The fields are filled with their change handling off; the size is stored by the
    // orientation shown.
    const QSignalBlocker bw(txtUserWidth), bh(txtUserHeight);
    if (cboPaperSize->currentData().toInt() == 256) {
        txtUserWidth->setEnabled(true);
        txtUserHeight->setEnabled(true);
        float across, down;
        if (p.nUserAuto() == 1 && m_clsLayoutTmp) {
            const classLayout& l = *m_clsLayoutTmp;
            // The automatic size is just large enough for the labels. With a width of 4, a space
            // of 0.125, 2 across and a left margin of 0.25 it is 4.125 * 2 + 0.25 = 8.5. A space
            // is counted after the last label too.
            across = (l.GetSpaceHorz() + l.GetLabelWidth()) * float(l.GetNumAcross()) + l.GetMarginLeft();
            down = (l.GetSpaceVert() + l.GetLabelHeight()) * float(l.GetNumDown()) + l.GetMarginTop();
        } else {
            // The printer keeps the size of the upright sheet. For 8.5 by 11 in landscape, the
            // fields show 11 across and 8.5 down.
            across = portrait ? p.fUserWidth() : p.fUserHeight();
            down = portrait ? p.fUserHeight() : p.fUserWidth();
        }
        txtUserWidth->setText(userText(across));
        txtUserHeight->setText(userText(down));
        // Read back from the fields, so that the size stored is the rounded one the user sees. It
        // is turned upright again below.
        const float w = readNumber(txtUserWidth->text()), h = readNumber(txtUserHeight->text());
        // The mode is kept aside and put back after the two setters, so that storing a computed
        // size cannot end the automatic mode.
        const int16_t autoSize = p.nUserAuto();
        p.SetUserWidth(portrait ? w : h);
        p.SetUserHeight(portrait ? h : w);
        p.SetUserAuto(autoSize);
        m_bPageSizeInit = false;
        cmdAuto->setEnabled(true);
    } else {
        txtUserWidth->setEnabled(false);
        txtUserHeight->setEnabled(false);
        const classUnits* units = CurrentDocument::Units();
        // Without document units the measures are shown unconverted.
        auto conv = [units](float in) { return units ? units->fConvertUnits(in) : in; };
        const float w = conv(p.GetPaperWidth()), h = conv(p.GetPaperHeight());
        auto text = [](float v) {
            return mod_Localization::TargetLanguage_NumStrConvert(2, Vb::Format(double(v), QStringLiteral("##0.0##")),
                                                                  g_LangSchemeName);
        };
        txtUserWidth->setText(text(portrait ? w : h));
        txtUserHeight->setText(text(portrait ? h : w));
        m_bPageSizeInit = false;
        // Has an effect only because the flag was lowered just before. A fixed paper leaves the
        // automatic mode on, so a later change to size 256 starts from the size computed from the
        // layout.
        fnSetUserAuto(true);
        cmdAuto->setEnabled(false);
    }
}

// Ignored while fnInitPageSize is filling the fields, so that only a deliberate call changes the
// mode.
void frmPageSetup::fnSetUserAuto(bool bAuto)
{
    if (!m_bPageSizeInit && m_clsPrinterTmp)
        m_clsPrinterTmp->SetUserAuto(bAuto ? 1 : 0);
}

bool frmPageSetup::fnIsUserAuto() const { return m_clsPrinterTmp && m_clsPrinterTmp->nUserAuto() == 1; }

void frmPageSetup::fnInitNWPSettings()
{
    if (m_clsPrinterTmp)
        lblNWP->setText(m_clsPrinterTmp->sNWP_DispSettings());
}

void frmPageSetup::fnInitPortLabel()
{
    if (m_clsPrinterTmp)
        lblPortHdr->setText(m_clsPrinterTmp->sDisp_PrinterLoc());
}

// Handles typing in either field. It also ends the automatic mode; otherwise the next
// fnInitPageSize would replace the typed size with the computed one.
void frmPageSetup::storeUserSize(QLineEdit* box)
{
    if (!m_clsPrinterTmp)
        return;
    classPrinterMDI& p = *m_clsPrinterTmp;
    if (p.nPaperSize() == 256) {
        const float v = readNumber(box->text());
        // The field shows the page as it lies: across is the height of a sheet fed on its side.
        const bool landscape = optLandscape->isChecked();
        // The two tests differ for the width field in portrait and for the height field in
        // landscape, and both of these hold the sheet's width. In landscape the width field gives
        // true against true, so its number is stored as the height.
        if ((box == txtUserWidth) != landscape)
            p.SetUserWidth(v);
        else
            p.SetUserHeight(v);
    }
    fnSetUserAuto(false);
    if (m_bLoaded && m_clsLayoutTmp)
        m_clsLayoutTmp->Refresh(false);
}

void frmPageSetup::txtUserWidth_Change() { storeUserSize(txtUserWidth); }
void frmPageSetup::txtUserHeight_Change() { storeUserSize(txtUserHeight); }

void frmPageSetup::cmdAuto_Click()
{
    // Switched on first, because fnInitPageSize asks for the mode to choose between the computed
    // and the stored size.
    fnSetUserAuto(true);
    fnInitPageSize();
    if (m_clsLayoutTmp)
        m_clsLayoutTmp->Refresh(false);
}

// Changes the working layout to a single label on a roll when it does not suit the stock of the
// thermal printer. It is called after a new thermal printer was chosen and after its settings were
// changed.
void frmPageSetup::fitLayoutToThermalStock()
{
    if (!m_clsPrinterTmp || !m_clsLayoutTmp || g_bPlivant)
        return;
    classLayout& l = *m_clsLayoutTmp;
    // The tests below ask the layout and not m_values, so the values entered in the dialog are
    // stored in it first.
    l.StoreDetails();
    const float w = m_clsPrinterTmp->GetPaperWidth(), h = m_clsPrinterTmp->GetPaperHeight();
    // Without a usable stock size there is nothing to fit to, and the layout stays.
    if (w <= 0 || h <= 0)
        return;
    // A sheet of several labels that does not lie on the printer's stock gives way to a roll of
    // it (the printer would put the other labels beyond its label); a roll follows the stock of
    // the printer chosen or of its settings changed.
    const bool onRoll = l.Is_1x1() && l.GetFamily() == classLayout::RollFamily();
    // A 4 by 6 roll on 4 by 3 stock is replaced, as any difference counts for a roll. A sheet of
    // several labels is replaced only if it does not fit. A single label of another family stays
    // in either case.
    if (onRoll ? l.GetLabelWidth() != w || l.GetLabelHeight() != h : !l.Is_1x1() && !l.FitsOn(w, h)) {
        trace(QStringLiteral("::fitLayoutToThermalStock - the layout becomes a roll of the thermal stock"));
        l.UseRollStock(w, h);
    }
}

// Opens the printer's own settings and takes over what may have changed there. The settings text,
// the port and the thermal fit are renewed only if the screen reports true; orientation, paper and
// layout are refreshed in either case.
void frmPageSetup::cmdSetup_Click()
{
    if (!m_clsPrinterTmp)
        return;
    try {
        if (m_clsPrinterTmp->ShowMySetupScreen(this)) {
            fnInitNWPSettings();
            fnInitPortLabel();
            if (m_clsPrinterTmp->nPType() == 2)
                fitLayoutToThermalStock();
        }
        fnInitOrientation();
        // isHidden tells whether the list itself was switched off by fnInitThisPrinter. isVisible
        // would also be false when only its page or frame is out of view.
        if (!cboPaperSize->isHidden())
            fnInitPaperSize();
        if (m_clsLayoutTmp)
            m_clsLayoutTmp->Refresh(true);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmPageSetup::cmdSetup_Click()"),
                                       TraceErr::FromCurrentException());
    }
}
