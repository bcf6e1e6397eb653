/*
 * Builds and runs the modal dialog that sets number of labels, copies, print order, begin label
 * and PDF file before a print or a preview. InitSettingsForPrintDlg goes before Run; Run fills the
 * controls from the CurrentDocument objects, waits in exec and returns the command left in
 * nReturnedCmd. The handlers keep m_nNumLabsToPrint and the captions in step with the controls.
 * The begin label and the choice of a copies column are written to the document objects as soon as
 * they are made, while the other entries go through ValidatePersist when the user leaves by cmdOK
 * or cmdEDSView. The decisions themselves are mostly taken by PrintDialogModel, which knows no
 * widgets.
 */
#include "print/ui/frmPrint1.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "print/BeginLabel_Bas.h"
#include "print/LoopLogic_Bas.h"
#include "print/PrintOneBas.h"
#include "print/PrintWindowService.h"
#include "print/PrintingSetup.h"
#include "platform/CupsQueues.h"
#include "print/classLayout.h"
#include "print/classPrinterMDI.h"
#include "print/modVeltraneCommon_sts.h"
#include "print/ui/PrintWindows.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PrintDialogModel;

namespace {
// Serves as the dialog's object name and as the prefix of its trace lines, such as
// frmPrint1.Form_Load.
const QString kForm = QStringLiteral("frmPrint1");

// The copies above which the printer makes them slower than normal (0: no such limit). The
// built-in PDF printer draws every copy into its file, which is no slower: it has none.
int32_t slowCopiesLimit(const classPrinterMDI* p)
{
    // Without a printer there is nothing to compare the copies with, so the answer is the same 0
    // that stands for no limit.
    if (!p)
        return 0;
    // The queue name decides only while HasActiveSlave is false; otherwise lPrintCopies applies
    // even if the queue is the PDF one.
    if (!p->HasActiveSlave() && p->sPrinterName() == QLatin1String(CupsQueues::kPdfQueueName))
        return 0;
    return p->lPrintCopies();
}

// The order sketch beside the order list.
class OrderPicture : public QWidget {
public:
    OrderPicture(frmPrint1* owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        // This widget does not go through named(), so it sets its own object name.
        setObjectName(QStringLiteral("picPhoneBook"));
        // 375 twips at 15 twips to the pixel are 25 pixels, which makes the scale in paintEvent 25
        // / 375 = 1/15.
        setFixedSize(25, 25);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(palette().color(QPalette::WindowText), 1);
        // A cosmetic pen ignores the painter's scale. Without it the line of width 1 would shrink
        // to 1/15 of a pixel.
        pen.setCosmetic(true);
        p.setPen(pen);
        // The sketch in twips (375 x 375), as the dialog draws it.
        p.scale(width() / 375.0, height() / 375.0);
        // The margin m is 375 / 8 * 2 = 93.75, so the sketch runs from 93.75 to 281.25 in both
        // directions, which is 6.25 to 18.75 in pixels.
        const double w = 375, h = 375, m = w / 8 * 2;
        // This path goes down the left side, diagonally up to the right and down again; the two
        // short strokes at its end, 45 aside and 85 back, form the arrow head. The other branch
        // mirrors it: across, diagonally back, across, with the arrow pointing right.
        if (m_owner->OrderPicturePhoneBook()) {
            p.drawLine(QPointF(m, m), QPointF(m, h - m));
            p.drawLine(QPointF(m, h - m), QPointF(w - m, m));
            p.drawLine(QPointF(w - m, m), QPointF(w - m, h - m));
            p.drawLine(QPointF(w - m, h - m), QPointF(w - m - 45, h - m - 85));
            p.drawLine(QPointF(w - m, h - m), QPointF(w - m + 45, h - m - 85));
        } else {
            p.drawLine(QPointF(m, m), QPointF(w - m, m));
            p.drawLine(QPointF(m, h - m), QPointF(w - m, m));
            p.drawLine(QPointF(m, h - m), QPointF(w - m, h - m));
            p.drawLine(QPointF(w - m, h - m), QPointF(w - m - 85, h - m - 45));
            p.drawLine(QPointF(w - m, h - m), QPointF(w - m - 85, h - m + 45));
        }
    }

private:
    // Not owned. The picture keeps no order of its own but asks the dialog at each paint, so a
    // change needs only an update() of this widget.
    frmPrint1* m_owner;
};

// Hands back the pointer with its own type, so a widget can be created, named and stored in its
// member in one expression.
template <class W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}
}

// Creates and connects the controls but gives them neither captions nor document values; those
// come with Form_Load at each Run. The connections are made last, so the starting texts set here
// run no handler.
frmPrint1::frmPrint1(QWidget* parent) : QDialog(parent)
{
    setObjectName(kForm);
    // Only the title bar is requested, no close button. Esc still ends the dialog, through reject.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    auto* top = new QVBoxLayout(this);

    fraPrinter = named(new QGroupBox(this), QStringLiteral("fraPrinter"));
    auto* pl = new QGridLayout(fraPrinter);
    lblPrinter = named(new QLabel(fraPrinter), QStringLiteral("lblPrinter"));
    lblPort = named(new QLabel(fraPrinter), QStringLiteral("lblPort"));
    cmdPrintSetUp = named(new QPushButton(fraPrinter), QStringLiteral("cmdPrintSetUp"));
    pl->addWidget(lblPrinter, 0, 0);
    pl->addWidget(lblPort, 1, 0);
    pl->addWidget(cmdPrintSetUp, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    txtPdfFile = named(new QLineEdit(fraPrinter), QStringLiteral("txtPdfFile"));
    cmdPdfFile = named(new QPushButton(QStringLiteral("..."), fraPrinter), QStringLiteral("cmdPdfFile"));
    pl->addWidget(txtPdfFile, 2, 0);
    pl->addWidget(cmdPdfFile, 2, 1);
    pl->setColumnStretch(0, 1);
    top->addWidget(fraPrinter);

    auto* middle = new QHBoxLayout;
    // fraNum and fraNone share one place. ApplyModeCaptions casts the parent of fraNum to
    // QStackedWidget, so both frames must stay direct pages of this stack; a widget put between
    // them would make that cast wrong.
    auto* left = new QStackedWidget(this);
    fraNum = named(new QGroupBox(left), QStringLiteral("fraNum"));
    auto* nl = new QVBoxLayout(fraNum);
    optNum[1] = named(new QRadioButton(fraNum), QStringLiteral("optNum(1)"));
    optNum[0] = named(new QRadioButton(fraNum), QStringLiteral("optNum(0)"));
    txtSpecify = named(new QLineEdit(QStringLiteral("0"), fraNum), QStringLiteral("txtSpecify"));
    txtSpecify->setEnabled(false);
    // Nine digits reach 999999999 at most, which still fits the 32-bit value read from the box.
    txtSpecify->setMaxLength(9);
    nl->addWidget(optNum[1]);
    auto* specify = new QHBoxLayout;
    specify->addWidget(optNum[0]);
    specify->addWidget(txtSpecify);
    nl->addLayout(specify);
    nl->addStretch();
    fraNone = named(new QGroupBox(left), QStringLiteral("fraNone"));
    auto* nn = new QVBoxLayout(fraNone);
    lblNone = named(new QLabel(fraNone), QStringLiteral("lblNone"));
    lblNone->setAlignment(Qt::AlignCenter);
    lblNone->setWordWrap(true);
    // 2805 twips are 187 pixels. The width is fixed because ShowRecordCount shortens the data
    // source's name to it.
    lblNone->setFixedWidth(2805 / 15);
    lblInstead = named(new QLabel(fraNone), QStringLiteral("lblInstead"));
    lblInstead->setAlignment(Qt::AlignCenter);
    cmdEDSView = named(new QPushButton(fraNone), QStringLiteral("cmdEDSView"));
    nn->addWidget(lblNone);
    nn->addWidget(lblInstead);
    nn->addWidget(cmdEDSView);
    nn->addStretch();
    left->addWidget(fraNum);
    left->addWidget(fraNone);
    middle->addWidget(left);

    auto* right = new QVBoxLayout;
    fraCopiesMain = named(new QGroupBox(this), QStringLiteral("fraCopiesMain"));
    auto* cl = new QVBoxLayout(fraCopiesMain);
    // Both optCopiesType buttons are children of fraCopiesMain and not of the inner group boxes,
    // because Qt makes radio buttons exclusive only among siblings.
    optCopiesType[0] = named(new QRadioButton(fraCopiesMain), QStringLiteral("optCopiesType(0)"));
    fraCopiesStatic = named(new QGroupBox(fraCopiesMain), QStringLiteral("fraCopiesStatic"));
    auto* sl = new QGridLayout(fraCopiesStatic);
    Label2 = named(new QLabel(fraCopiesStatic), QStringLiteral("Label2"));
    txtNumCopies = named(new QLineEdit(QStringLiteral("1"), fraCopiesStatic), QStringLiteral("txtNumCopies"));
    txtNumCopies->setMaxLength(9);
    Label2->setBuddy(txtNumCopies);
    spnUp = named(new QToolButton(fraCopiesStatic), QStringLiteral("spnUp"));
    spnDown = named(new QToolButton(fraCopiesStatic), QStringLiteral("spnDown"));
    spnUp->setArrowType(Qt::UpArrow);
    spnDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {spnUp, spnDown})
        b->setFixedSize(17, 10);
    auto* spins = new QVBoxLayout;
    spins->setSpacing(0);
    spins->addWidget(spnUp);
    spins->addWidget(spnDown);
    chkIdentConsec = named(new QCheckBox(fraCopiesStatic), QStringLiteral("chkIdentConsec"));
    sl->addWidget(Label2, 0, 0);
    sl->addWidget(txtNumCopies, 0, 1);
    sl->addLayout(spins, 0, 2);
    sl->addWidget(chkIdentConsec, 1, 0, 1, 3);
    optCopiesType[1] = named(new QRadioButton(fraCopiesMain), QStringLiteral("optCopiesType(1)"));
    fraCopiesFromEDS = named(new QGroupBox(fraCopiesMain), QStringLiteral("fraCopiesFromEDS"));
    auto* el = new QHBoxLayout(fraCopiesFromEDS);
    lblPrntCopiesTableDotField = named(new QLabel(fraCopiesFromEDS), QStringLiteral("lblPrntCopiesTableDotField"));
    cmdPrntCopiesEDS = named(new QPushButton(fraCopiesFromEDS), QStringLiteral("cmdPrntCopiesEDS"));
    lblPrntCopiesTableDotField->setBuddy(cmdPrntCopiesEDS);
    el->addWidget(lblPrntCopiesTableDotField, 1);
    el->addWidget(cmdPrntCopiesEDS);
    cl->addWidget(optCopiesType[0]);
    cl->addWidget(fraCopiesStatic);
    cl->addWidget(optCopiesType[1]);
    cl->addWidget(fraCopiesFromEDS);
    // Repeats a step of spnUp or spnDown ten times a second while the button is held.
    tmrSpin = named(new QTimer(this), QStringLiteral("tmrSpin"));
    tmrSpin->setInterval(100);
    right->addWidget(fraCopiesMain);

    // As with the stack on the left, PositionThings reaches this one through the parent of
    // fraOrder, so its pages must stay direct children.
    auto* bottom = new QStackedWidget(this);
    fraOrder = named(new QGroupBox(bottom), QStringLiteral("fraOrder"));
    auto* ol = new QGridLayout(fraOrder);
    lblOrder = named(new QLabel(fraOrder), QStringLiteral("lblOrder"));
    cboPhoneBook = named(new QComboBox(fraOrder), QStringLiteral("cboPhoneBook"));
    lblOrder->setBuddy(cboPhoneBook);
    picPhoneBook = new OrderPicture(this, fraOrder);
    lblFirstPageLabel = named(new QLabel(fraOrder), QStringLiteral("lblFirstPageLabel"));
    cmdFirstPageLabel = named(new QPushButton(fraOrder), QStringLiteral("cmdFirstPageLabel"));
    ol->addWidget(lblOrder, 0, 0);
    ol->addWidget(cboPhoneBook, 0, 1);
    ol->addWidget(picPhoneBook, 0, 2);
    ol->addWidget(lblFirstPageLabel, 1, 0, 1, 2);
    ol->addWidget(cmdFirstPageLabel, 1, 2);
    fraBlanks = named(new QGroupBox(bottom), QStringLiteral("fraBlanks"));
    auto* bl = new QHBoxLayout(fraBlanks);
    lblPostJob1 = named(new QLabel(fraBlanks), QStringLiteral("lblPostJob1"));
    txtPostJobBlanks = named(new QLineEdit(QStringLiteral("0"), fraBlanks), QStringLiteral("txtPostJobBlanks"));
    txtPostJobBlanks->setMaxLength(9);
    lblPostJob2 = named(new QLabel(fraBlanks), QStringLiteral("lblPostJob2"));
    bl->addWidget(lblPostJob1);
    bl->addWidget(txtPostJobBlanks);
    bl->addWidget(lblPostJob2, 1);
    bottom->addWidget(fraOrder);
    bottom->addWidget(fraBlanks);
    right->addWidget(bottom);
    middle->addLayout(right);
    top->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    cmdOK = named(new QPushButton(this), QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(this), QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    // The dialog takes the size its layout asks for and follows it when frames or the PDF row
    // appear or vanish; the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The filter gives these boxes their select-all on entry, and txtNumCopies its handler on
    // leaving, which QLineEdit offers no plain focus signal for.
    for (QLineEdit* t : {txtSpecify, txtNumCopies, txtPostJobBlanks})
        t->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrint1::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint1::cmdCancel_Click);
    connect(cmdEDSView, &QPushButton::clicked, this, &frmPrint1::cmdEDSView_Click);
    connect(cmdPrintSetUp, &QPushButton::clicked, this, &frmPrint1::cmdPrintSetUp_Click);
    connect(cmdPdfFile, &QPushButton::clicked, this, &frmPrint1::cmdPdfFile_Click);
    connect(cmdFirstPageLabel, &QPushButton::clicked, this, &frmPrint1::cmdFirstPageLabel_Click);
    connect(cmdPrntCopiesEDS, &QPushButton::clicked, this, &frmPrint1::cmdPrntCopiesEDS_Click);
    for (int i = 0; i < 2; ++i) {
        // toggled also fires when code checks a button, and once for each of the two buttons that
        // change. Reacting only to the one switched on gives a single optNum_Click per change.
        connect(optNum[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optNum_Click(i);
        });
        // clicked, unlike toggled, stays silent on setChecked. The handler can therefore switch
        // back to the static choice without calling itself, and code that checks a button must
        // call the handler too, as PrepUI_ForEDSPrintCopies does.
        connect(optCopiesType[i], &QRadioButton::clicked, this, [this, i] { optCopiesType_Click(i); });
    }
    // activated reports only the user's choice, so the setCurrentIndex in SetupOrderCombo does not
    // come through here.
    connect(cboPhoneBook, &QComboBox::activated, this, [this](int) { cboPhoneBook_Click(); });
    connect(txtSpecify, &QLineEdit::textChanged, this, [this] { txtSpecify_Change(); });
    connect(txtNumCopies, &QLineEdit::textChanged, this, [this] { txtNumCopies_Change(); });
    connect(spnUp, &QToolButton::clicked, this, &frmPrint1::spnUp_Click);
    connect(spnDown, &QToolButton::clicked, this, &frmPrint1::spnDown_Click);
    // The tag tells the one timer which way to step. The first repeat comes 100 ms after the
    // press, and clicked adds a step of its own at release: a button held for about 350 ms gives
    // three timer steps and one click, four in all.
    auto press = [this](const char* tag) {
        tmrSpin->setProperty("tag", QString::fromLatin1(tag));
        tmrSpin->start();
    };
    connect(spnUp, &QToolButton::pressed, this, [press] { press("Up"); });
    connect(spnDown, &QToolButton::pressed, this, [press] { press("Dn"); });
    connect(spnUp, &QToolButton::released, tmrSpin, &QTimer::stop);
    connect(spnDown, &QToolButton::released, tmrSpin, &QTimer::stop);
    connect(tmrSpin, &QTimer::timeout, this, [this] {
        if (tmrSpin->property("tag").toString() == QLatin1String("Up"))
            spnUp_Click();
        else
            spnDown_Click();
    });
}

void frmPrint1::guard(const char* handler, const std::function<void()>& body)
{
    classTrace::Guarded(kForm + QStringLiteral(".") + QString::fromLatin1(handler), body);
}

// The check of g_bTraceOn is made here, so callers need none, but they build the text even while
// tracing is off.
void frmPrint1::traceEvent(const QString& s) const
{
    if (g_bTraceOn)
        classTrace::Current().Log(kForm + QStringLiteral(".") + s);
}

// Form_Load reads all three values, so they have to be set before Run. The record totals are not
// copied: rs must live until Run returns, and it may be null, in which case ShowRecordCount works
// with empty totals.
void frmPrint1::InitSettingsForPrintDlg(int16_t mode, PrintRecordTotals* rs, bool showEds)
{
    intMode = mode;
    objRsMeta = rs;
    blnShowEDSButton = showEds;
}

// The controls are filled before exec shows the window. The result is nReturnedCmd and not the
// value of exec, since accepted or rejected could not tell printing from the choice to select
// records.
int16_t frmPrint1::Run()
{
    Form_Load();
    exec();
    // The totals belong to the caller and may be gone after this call, so the pointer is not kept.
    objRsMeta = nullptr;
    traceEvent(QStringLiteral("Form_Unload"));
    return nReturnedCmd;
}

void frmPrint1::LoadMyResStrings()
{
    const classPtResource& r = g_objPtResource;
    const QString colon = mod_Chars::LocalizedColon();
    fraPrinter->setTitle(r.ID_frmPrint1_fraPrinter());
    cmdPrintSetUp->setText(r.ID_frmPrint1_cmdPrintSetUp());
    fraNum->setTitle(r.ID_frmPrint1_fraNum());
    optNum[0]->setText(r.ID_frmPrint1_optNum_0());
    fraNone->setTitle(r.ID_frmPrint1_fraNone());
    lblInstead->setText(r.ID_frmPrint1_lblInstead());
    cmdEDSView->setText(r.ID_frmPrint1_cmdEDSView());
    // The frame uses the text of Label2 without its ampersand, so that the Alt key belongs to the
    // label alone and leads to txtNumCopies, its buddy.
    fraCopiesMain->setTitle(r.ID_frmPrint1_Label2().remove(u'&'));
    Label2->setText(r.ID_frmPrint1_Label2() + colon);
    chkIdentConsec->setText(r.ID_frmPrint1_chkIdentConsec());
    optCopiesType[0]->setText(QStringLiteral("&") + r.ID_FRM_PRINT1_PRNTCOPIES_STATIC());
    optCopiesType[1]->setText(QStringLiteral("&") + r.ID_FRM_PRINT1_PRNTCOPIES_FROM_EDS_COLUMN());
    const QString select = r.ID_TbBtnTip_Select();
    // The Alt key is put on the second letter: "Select" becomes "S&elect...".
    cmdPrntCopiesEDS->setText(select.left(1) + u'&' + select.mid(1) + QStringLiteral("..."));
    fraOrder->setTitle(r.ID_frmPrint1_fraOrder());
    lblOrder->setText(r.ID_frmPrint1_lblOrder());
    cmdFirstPageLabel->setText(r.ID_frmPrint1_cmdFirstPageLabel());
    fraBlanks->setTitle(r.ID_frmPrint1_fraBlanks());
    lblPostJob1->setText(r.ID_frmPrint1_lblPostJob1());
    lblPostJob2->setText(r.ID_frmPrint1_lblPostJob2());
    cmdCancel->setText(r.ID_BTN_CANCEL());
    // Holds only until ApplyModeCaptions puts the mode's title on the button.
    cmdOK->setText(r.ID_BTN_OK());
    lblPrinter->clear();
    lblPort->clear();
}

// Loads the dialog afresh for a run. The steps build on one another: the order list and the begin
// label must be known before the full-page caption can be counted, and the copies choice before
// the record count is worded.
void frmPrint1::Form_Load()
{
    traceEvent(QStringLiteral("Form_Load"));
    guard("Form_Load", [this] {
        // These pointers are kept for the whole run and may be null. Code that uses them tests for
        // that and falls back to plain values, such as a layout of one label across and one down.
        m_label = CurrentDocument::Label();
        m_bucket = CurrentDocument::Bucket();
        m_layout = CurrentDocument::Layout();
        m_eds = CurrentDocument::EDS();
        m_printer = CurrentDocument::Printer();
        LoadMyResStrings();
        PrintWindows::TakeMainIcon(this);
        cmdEDSView->setVisible(blnShowEDSButton);
        lblInstead->setVisible(blnShowEDSButton);
        ShowPrinterInfo();
        // Cancel is the answer from the start, so a run that ends without finish returns it.
        nReturnedCmd = kCmdCancel;
        if (intMode == kModePrint) {
            // Only print mode switches cmdOK off for want of a printer; preview mode leaves it as
            // it is.
            cmdOK->setEnabled(!(m_printer && m_printer->m_bNoPrinters()));
            cmdPrintSetUp->setEnabled(true);
        } else if (intMode == kModePreview) {
            cmdPrintSetUp->setEnabled(true);
        } else {
            classTrace::Current().LogicErr(kForm + QStringLiteral("::"), QStringLiteral("Form_Load()"),
                                           QStringLiteral("nMode= '") + QString::number(intMode) +
                                               QStringLiteral("' is illegal."));
        }
        // This value is provisional. Until an optNum button is checked, LabelsToEndOfPage takes
        // the number from txtSpecify, so the box is filled early; the optNum_Click at the end of
        // the load settles it.
        m_nNumLabsToPrint = m_label ? m_label->GetFilePrint_NumLabs() : 1;
        txtSpecify->setText(QString::number(m_nNumLabsToPrint));
        txtNumCopies->setText(QString::number(m_label ? m_label->GetFilePrint_LabMult(3) : 1));
        // Must follow the filling of txtNumCopies. That setText may already have run the change
        // handler, which refreshes with bRestore false; this call then brings back the saved
        // state.
        RefreshIdentConsec(true);
        SetupOrderCombo(true);
        PositionThings();
        ShowBeginLabel();
        ApplyModeCaptions();
        // A saved option of 0 selects the typed number, and whatever else is stored selects the
        // full page, as does a missing label.
        const int16_t opt = m_label ? m_label->GetFilePrint_Opt() : int16_t(1);
        optNum[opt == 0 ? 0 : 1]->setChecked(true);
        // Called directly as well, because toggled does not fire if the button was checked
        // already, and the box's state and m_nNumLabsToPrint must be set in either case.
        optNum_Click(opt == 0 ? 0 : 1);
        CommonForm::CenterForm(this);
    });
    m_bLoaded = true;
}

// Sets the texts that depend on the mode, the layout and the kind of fields on the label. It runs
// at load and again after page setup, as the layout can be another one by then.
void frmPrint1::ApplyModeCaptions()
{
    const QString title = ModeTitle(intMode);
    // A help context of 0 means there is none, and the property is left alone.
    if (const int32_t help = ModeHelpContext(intMode))
        setProperty("HelpContextID", help);
    cmdOK->setText(QStringLiteral("&") + title);
    ShowFullPageCaption();
    QString caption = title;
    const bool eds = m_bucket && m_bucket->AnyAreEDF();
    const bool prompt = m_bucket && m_bucket->AnyArePromptOnEveryLabel();
    // In both cases the number of labels cannot be chosen here, so fraNone replaces fraNum. If a
    // label has data-source fields as well as prompts, the data source wins and the record count
    // is shown.
    if (eds || prompt) {
        fraNum->hide();
        fraNone->show();
        static_cast<QStackedWidget*>(fraNum->parentWidget())->setCurrentWidget(fraNone);
        if (eds) {
            caption += QStringLiteral(" (") + g_objPtResource.ID_FRM_PRINT1_EDS() + u')';
            ShowRecordCount();
        } else {
            caption += QStringLiteral(" (") + g_objPtResource.ID_FRM_PRINT1_PROMPT_AT_PRINT_TIME() + u')';
            lblNone->setText(g_objPtResource.ID_FRM_PRINT1_NUM_LABELS_DETERMINED_PRINT_TIME());
        }
    } else {
        fraNone->hide();
        fraNum->show();
        static_cast<QStackedWidget*>(fraNum->parentWidget())->setCurrentWidget(fraNum);
    }
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(caption));
}

// Shortens the data source's name in the middle to the width of lblNone, so that both its
// beginning and its end stay readable, and words the count differently when the copies come from a
// column.
void frmPrint1::ShowRecordCount()
{
    const QString name = m_eds ? m_eds->Get_sPrettyNameForDataSource() : QString();
    const QString shortName = lblNone->fontMetrics().elidedText(name, Qt::ElideMiddle, lblNone->width());
    lblNone->setText(RecordCountText(shortName, objRsMeta ? *objRsMeta : PrintRecordTotals{},
                                     optCopiesType[1]->isChecked()));
}

void frmPrint1::PositionThings()
{
    traceEvent(QStringLiteral("PositionThings"));
    auto* stack = static_cast<QStackedWidget*>(fraOrder->parentWidget());
    // With one label to the page there is neither an order nor a begin label to choose, so that
    // place goes to the blanks fed after the job. In the other layouts the blanks box is emptied,
    // and ValidatePersist passes on an empty text.
    if (m_layout && m_layout->Is_1x1()) {
        fraOrder->hide();
        fraBlanks->show();
        stack->setCurrentWidget(fraBlanks);
        txtPostJobBlanks->setText(QString::number(m_label ? m_label->GetPostJobBlanks() : 0));
    } else {
        fraBlanks->hide();
        fraOrder->show();
        stack->setCurrentWidget(fraOrder);
        txtPostJobBlanks->clear();
    }
    PrepUI_ForEDSPrintCopies();
}

// True implies that m_eds is not null. Callers rely on this and use m_eds after it without a test
// of their own.
bool frmPrint1::copiesColumnSet() const { return m_eds && m_eds->PrntCopies_IsReadyToGo(); }

void frmPrint1::setCopiesFromEds(bool b)
{
    if (m_eds)
        m_eds->SetPrntCopiesComeFromEDS(b);
}

// Offers copies from a column only when the label has data-source fields, then selects the choice
// stored in the data source. optCopiesType_Click has the last word on which of the two groups is
// enabled.
void frmPrint1::PrepUI_ForEDSPrintCopies()
{
    traceEvent(QStringLiteral("PrepUI_ForEDSPrintCopies"));
    const bool e = m_bucket && m_bucket->AnyAreEDF();
    for (QWidget* w : {static_cast<QWidget*>(optCopiesType[1]), static_cast<QWidget*>(fraCopiesFromEDS),
                       static_cast<QWidget*>(cmdPrntCopiesEDS), static_cast<QWidget*>(lblPrntCopiesTableDotField)})
        w->setEnabled(e);
    ShowCopiesColumn(e);
    // copiesColumnSet has to stay first, since it keeps m_eds from being used while null.
    const bool fromColumn = copiesColumnSet() && e && m_eds->PrntCopiesComeFromEDS();
    // The dialog's own choice reacts as the user's click does.
    optCopiesType[fromColumn ? 1 : 0]->setChecked(true);
    optCopiesType_Click(fromColumn ? 1 : 0);
}

// Choosing the column without one being set opens the column window at once. If the user leaves
// that window without a column, the choice falls back to the static number and the flag in the
// data source is cleared.
void frmPrint1::optCopiesType_Click(int index)
{
    traceEvent(QStringLiteral("optCopiesType_Click(%1)").arg(index));
    guard("optCopiesType_Click", [this, index] {
        if (index == 0) {
            EnableCopiesControls(true);
        } else {
            EnableCopiesControls(false);
            if (!copiesColumnSet()) {
                ShowPrntCopiesEdsWindow();
                if (!copiesColumnSet()) {
                    optCopiesType[0]->setChecked(true);
                    // setChecked emits no clicked, so the static controls are switched on again by
                    // hand.
                    EnableCopiesControls(true);
                }
            }
        }
        // Asks the button and not index, because the fallback above may have changed the choice:
        // index can be 1 here while optCopiesType(0) is checked.
        if (optCopiesType[1]->isChecked() && copiesColumnSet()) {
            ShowRecordCount();
            setCopiesFromEds(true);
        } else {
            setCopiesFromEds(false);
        }
    });
}

// Switches the two groups against each other. chkIdentConsec is not named because it follows
// fraCopiesStatic as its child, and Qt keeps the disabled state that RefreshIdentConsec may have
// given it when the frame is enabled again.
void frmPrint1::EnableCopiesControls(bool bStatic)
{
    for (QWidget* w : {static_cast<QWidget*>(fraCopiesStatic), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(txtNumCopies), static_cast<QWidget*>(spnUp), static_cast<QWidget*>(spnDown)})
        w->setEnabled(bStatic);
    for (QWidget* w : {static_cast<QWidget*>(fraCopiesFromEDS), static_cast<QWidget*>(cmdPrntCopiesEDS),
                       static_cast<QWidget*>(lblPrntCopiesTableDotField)})
        w->setEnabled(!bStatic);
}

// Reached from the column button, from the choice of the column option and, through the callback
// in ValidatePersist, from the model. The caption and the flag are refreshed whatever the window's
// outcome, as the column may have changed.
void frmPrint1::ShowPrntCopiesEdsWindow()
{
    traceEvent(QStringLiteral("ShowPrntCopiesEdsWindow"));
    if (!PrintWindowService::Current().CopiesColumn(objRsMeta))
        Globals1::fnbMsgNotAvailableYet(QStringLiteral("copies from a data-source column"));
    ShowCopiesColumn(true);
    setCopiesFromEds(optCopiesType[1]->isChecked() && copiesColumnSet());
}

void frmPrint1::cmdPrntCopiesEDS_Click()
{
    traceEvent(QStringLiteral("cmdPrntCopiesEDS_Click"));
    guard("cmdPrntCopiesEDS_Click", [this] { ShowPrntCopiesEdsWindow(); });
}

void frmPrint1::ShowCopiesColumn(bool bWithName)
{
    QString s = g_objPtResource.ID_FRM_PRNTCOPIESEDS_COLUMN() + mod_Chars::LocalizedColon() + u' ';
    if (bWithName && copiesColumnSet())
        s += m_eds->PrntCopiesTableDotField();
    lblPrntCopiesTableDotField->setText(s);
}

void frmPrint1::txtNumCopies_Change()
{
    guard("txtNumCopies_Change", [this] {
        const QString t = txtNumCopies->text();
        // An empty box is let through, since it is a normal state while a new number is being
        // typed.
        if (!t.isEmpty()) {
            const std::optional<int16_t> v = BoxValue(t);
            if (v && *v <= 0) {
                DialogService::Current().MsgBox(g_objPtResource.ID_FRM_PRINT1_INVALID_NUM_COPIES(), Vb::vbCritical,
                                                AppInfo::ProgramTitle());
                // This setText runs the handler again with "1", which passes the test, and the
                // refresh below then reads the corrected box.
                txtNumCopies->setText(QStringLiteral("1"));
                txtNumCopies->setFocus();
            }
        }
        RefreshIdentConsec(false);
    });
}

// Tidies the text when the box is left and not while typing, which it would disturb. eventFilter
// calls it.
void frmPrint1::txtNumCopies_LostFocus()
{
    guard("txtNumCopies_LostFocus", [this] { txtNumCopies->setText(BoxValueText(txtNumCopies->text())); });
}

void frmPrint1::spnUp_Click()
{
    guard("spnUp_Click", [this] {
        const int32_t v = BoxValue32(txtNumCopies->text());
        // The sum is made in 64 bits, so that adding 1 to the largest 32-bit value could not
        // overflow.
        txtNumCopies->setText(QString::number(qint64(v) + 1));
    });
}

void frmPrint1::spnDown_Click()
{
    guard("spnDown_Click", [this] {
        const int32_t v = BoxValue32(txtNumCopies->text());
        // Stops at 1: 3 gives 2, while 1, 0 and anything below give 1. Holding the button down
        // thus never brings up the message about an invalid number.
        txtNumCopies->setText(v > 1 ? QString::number(v - 1) : QStringLiteral("1"));
    });
}

// Leaves the rule to the model and applies its answer. When checked holds no value, the tick stays
// as the user set it and only the enabled state changes. bRestore lets the label's saved setting
// count again.
void frmPrint1::RefreshIdentConsec(bool bRestore)
{
    const IdentConsecState s = PrintDialogModel::RefreshIdentConsec(
        txtNumCopies->text(), m_layout && m_layout->Is_1x1(), m_printer ? m_printer->lPrintCopies() : 0, bRestore,
        m_label && m_label->GetIdentConsec());
    if (s.checked)
        chkIdentConsec->setChecked(*s.checked);
    chkIdentConsec->setEnabled(s.bEnabled);
}

void frmPrint1::optNum_Click(int index)
{
    traceEvent(QStringLiteral("optNum_Click(%1)").arg(index));
    guard("optNum_Click", [this, index] {
        if (index == 0) {
            txtSpecify->setEnabled(true);
            // While the dialog is being loaded it is not visible yet, and the focus is left where
            // it is.
            if (isVisible())
                txtSpecify->setFocus();
            m_nNumLabsToPrint = BoxValue32(txtSpecify->text());
        } else {
            txtSpecify->setEnabled(false);
            // Called for its side effect: it stores the count in m_nNumLabsToPrint, provided
            // optNum(1) is already checked.
            LabelsToEndOfPage();
        }
    });
}

// Typing can only get here with optNum(0) chosen, as the box is disabled otherwise, so it does not
// overwrite a full-page count. A setText from code gets here as well.
void frmPrint1::txtSpecify_Change()
{
    traceEvent(QStringLiteral("txtSpecify_Change"));
    m_nNumLabsToPrint = BoxValue32(txtSpecify->text());
}

// Returns the labels from the begin label to the end of the first page, and also sets
// m_nNumLabsToPrint by the chosen option. The two can differ: with 5 typed and a count of 4 it
// stores 5 and returns 4, which the full-page caption needs.
int32_t frmPrint1::LabelsToEndOfPage()
{
    const int16_t across = m_layout ? m_layout->GetNumAcross() : 1;
    const int16_t down = m_layout ? m_layout->GetNumDown() : 1;
    const int16_t row = m_label ? m_label->StartPrintRowZB() : 0;
    const int16_t col = m_label ? m_label->StartPrintColZB() : 0;
    // The label counts rows and columns from zero, this function from one, and it takes the column
    // before the row: row 1, column 0 go in as column 1, row 2. The order comes from the list,
    // since the label may still hold the earlier one.
    const int16_t count =
        LoopLogic_Bas::GetLabsOnFirstPage(across, down, int16_t(col + 1), int16_t(row + 1), PhoneBookFromList());
    m_nNumLabsToPrint = optNum[1]->isChecked() ? count : BoxValue32(txtSpecify->text());
    return count;
}

// Besides the caption this renews m_nNumLabsToPrint through LabelsToEndOfPage, so it must run
// after a change of order, begin label or layout.
void frmPrint1::ShowFullPageCaption()
{
    const int32_t count = LabelsToEndOfPage();
    optNum[1]->setText(FullPageCaption(m_layout ? m_layout->GetNumAcross() : 1, m_layout ? m_layout->GetNumDown() : 1,
                                       m_label ? m_label->StartPrintRowZB() : 0,
                                       m_label ? m_label->StartPrintColZB() : 0, count));
}

bool frmPrint1::PhoneBookFromList() const { return ListIndexToPhoneBook(cboPhoneBook->currentIndex()); }

void frmPrint1::SetupOrderCombo(bool bFill)
{
    if (bFill) {
        // The sequence of the two items is fixed by ListIndexToPhoneBook and by the index
        // SetupOrder returns; swapping them would reverse the meaning of the choice.
        cboPhoneBook->clear();
        cboPhoneBook->addItem(g_objPtResource.ID_FRM_PRINT1_DOWN_THEN_ACROSS());
        cboPhoneBook->addItem(g_objPtResource.ID_FRM_PRINT1_ACROSS_THEN_DOWN());
    }
    const OrderState s = SetupOrder(m_layout ? m_layout->GetNumAcross() : 1, m_layout ? m_layout->GetNumDown() : 1,
                                    m_label && m_label->GetPhoneBook());
    // Runs no handler, so the picture is brought up to date by the call at the end of this method.
    cboPhoneBook->setCurrentIndex(s.nIndex);
    cboPhoneBook->setEnabled(s.bEnabled);
    cboPhoneBook->setVisible(s.bVisible);
    picPhoneBook->setVisible(s.bVisible);
    DrawOrderPicture(PhoneBookFromList());
}

void frmPrint1::cboPhoneBook_Click()
{
    traceEvent(QStringLiteral("cboPhoneBook_Click"));
    guard("cboPhoneBook_Click", [this] {
        DrawOrderPicture(PhoneBookFromList());
        ShowFullPageCaption();
    });
}

// Only stores the order and asks for a repaint; OrderPicture reads it when it is next painted.
void frmPrint1::DrawOrderPicture(bool bPhoneBook)
{
    m_bPicPhoneBook = bPhoneBook;
    picPhoneBook->update();
}

void frmPrint1::ShowBeginLabel()
{
    lblFirstPageLabel->setText(
        BeginLabelCaption(m_label ? m_label->StartPrintRowZB() : 0, m_label ? m_label->StartPrintColZB() : 0));
}

void frmPrint1::cmdFirstPageLabel_Click()
{
    traceEvent(QStringLiteral("cmdFirstPageLabel_Click"));
    guard("cmdFirstPageLabel_Click", [this] {
        if (!m_label)
            return;
        // The window works on copies, which go back to the label only when the user confirms, so a
        // cancelled choice changes nothing.
        int16_t row = m_label->StartPrintRowZB(), col = m_label->StartPrintColZB();
        if (BeginLabel_Bas::ChooseBeginLabel(cboPhoneBook->currentText(), PhoneBookFromList(), row, col, intMode)) {
            m_label->StartPrintRowZB(row);
            m_label->StartPrintColZB(col);
            ShowBeginLabel();
            ShowFullPageCaption();
        }
    });
    cmdOK->setFocus();
}

// Page setup can leave fewer rows or columns than the begin label needs. With row 2 counted from
// zero, three rows are enough (3 < 3 is false), but two are not (2 < 3). One coordinate outside
// the layout is enough to send both back to the first label.
void frmPrint1::CheckBeginLabelInLayout()
{
    if (!m_label || !m_layout)
        return;
    if (m_layout->GetNumDown() < m_label->StartPrintRowZB() + 1 ||
        m_layout->GetNumAcross() < m_label->StartPrintColZB() + 1) {
        m_label->StartPrintRowZB(0);
        m_label->StartPrintColZB(0);
        ShowBeginLabel();
        ShowFullPageCaption();
    }
}

void frmPrint1::ShowPrinterInfo()
{
    lblPrinter->setText(g_objPtResource.ID_FRM_PRINT1_NAME() + mod_Chars::LocalizedColon() + u' ' +
                        (m_printer ? m_printer->sPrinterName() : QString()));
    lblPort->setText(m_printer ? m_printer->sDisp_PrinterLoc() : QString());
    // The queue "PDF" writes a file: proposed beside the label file, under its name.
    const bool pdf = m_printer && m_printer->sPrinterName() == QLatin1String(CupsQueues::kPdfQueueName);
    txtPdfFile->setVisible(pdf);
    cmdPdfFile->setVisible(pdf);
    // A name is proposed only for an empty box, so one the user chose survives a later call after
    // page setup. Only the last extension is dropped: a.b.c gives a.b.pdf. Without a label file
    // the proposal is Labels.pdf in the home directory.
    if (pdf && txtPdfFile->text().isEmpty()) {
        const QFileInfo lab(m_label ? m_label->LabFN : QString());
        const QString dir = m_label && !m_label->LabFN.isEmpty() ? lab.absolutePath() : QDir::homePath();
        const QString base = m_label && !m_label->LabFN.isEmpty() ? lab.completeBaseName() : QStringLiteral("Labels");
        txtPdfFile->setText(QDir(dir).filePath(base + QStringLiteral(".pdf")));
    }
}

void frmPrint1::cmdPdfFile_Click()
{
    guard("cmdPdfFile_Click", [this] {
        FileDialogRequest req;
        req.title = QStringLiteral("PDF");
        req.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
        req.fileName = txtPdfFile->text();
        req.defaultExt = QStringLiteral("pdf");
        req.overwritePrompt = true;
        const FileDialogResult r = DialogService::Current().SaveFile(req);
        // If the file dialog is dismissed, the earlier name stays.
        if (r.accepted)
            txtPdfFile->setText(r.fileName);
    });
}

// Page setup can change the printer as well as the layout, so whatever depends on either is built
// again, read through the pointers taken in Form_Load.
void frmPrint1::cmdPrintSetUp_Click()
{
    traceEvent(QStringLiteral("cmdPrintSetUp_Click"));
    guard("cmdPrintSetUp_Click", [this] {
        if (!PrintWindowService::Current().PageSetup(1))
            Globals1::fnbMsgNotAvailableYet(QStringLiteral("page setup"));
        ShowPrinterInfo();
        // Has to come before the captions, because the full-page count starts at the begin label.
        CheckBeginLabelInLayout();
        ApplyModeCaptions();
        RefreshIdentConsec(true);
        SetupOrderCombo(false);
        PositionThings();
    });
}

// Collects the controls and the document's state into plain structures, lets the model check and
// store them, and puts the focus on the field it names. False means that the dialog has to stay
// open.
bool frmPrint1::ValidatePersist()
{
    Entries e;
    // Taken from the member and not from a box, because the handlers have already settled it
    // between the typed number and the full page.
    e.nNumLabsToPrint = m_nNumLabsToPrint;
    e.sNumCopies = txtNumCopies->text();
    e.bCopiesFromColumn = optCopiesType[1]->isChecked();
    e.sPostJobBlanks = txtPostJobBlanks->text();
    // -1 says that neither button is checked.
    e.nNumOption = optNum[1]->isChecked() ? 1 : optNum[0]->isChecked() ? 0 : -1;
    e.bIdentConsec = chkIdentConsec->isChecked();
    e.nOrderIndex = cboPhoneBook->currentIndex();
    Context c;
    c.label = m_label;
    c.lPrintCopies = slowCopiesLimit(m_printer);
    c.bAnyPromptOnEveryLabel = m_bucket && m_bucket->AnyArePromptOnEveryLabel();
    c.nAcross = m_layout ? m_layout->GetNumAcross() : 1;
    c.nDown = m_layout ? m_layout->GetNumDown() : 1;
    c.bCopiesColumnSet = copiesColumnSet();
    // Lets the model open the column window without knowing the dialog. The callback captures
    // this, which holds because the context lives only as long as this call.
    c.showCopiesColumnDialog = [this] { ShowPrntCopiesEdsWindow(); };
    c.sPrinterName = m_printer ? m_printer->sPrinterName() : QString();
    if (m_eds) {
        const auto yesNo = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
        c.copiesTrace = {
            {QStringLiteral("clsEDS.PrntCopiesComeFromEDS"), yesNo(m_eds->PrntCopiesComeFromEDS())},
            {QStringLiteral("clsEDS.PrntCopiesTableDotField"), m_eds->PrntCopiesTableDotField()},
            {QStringLiteral("clsEDS.PrntCopiesZeroValueEnum"), QString::number(m_eds->PrntCopiesZeroValueEnum())},
            {QStringLiteral("clsEDS.PrntCopiesDefaultValue"), QString::number(m_eds->PrntCopiesDefaultValue())},
            {QStringLiteral("clsEDS.PrntCopiesLimitToMax"), yesNo(m_eds->PrntCopiesLimitToMax())},
            {QStringLiteral("clsEDS.PrntCopiesMaxValue"), QString::number(m_eds->PrntCopiesMaxValue())}};
    }
    // Tested before the model is called, so a missing file name stops the job with nothing stored
    // yet. Preview writes no file and needs no name. isVisibleTo(this) asks whether the box is
    // part of the dialog's present look, even when the dialog itself is not on screen.
    if (txtPdfFile->isVisibleTo(this) && txtPdfFile->text().trimmed().isEmpty() && intMode == kModePrint) {
        DialogService::Current().MsgBox(QStringLiteral("Please choose the PDF file the labels are written to."),
                                        Vb::vbInformation, AppInfo::ProgramTitle());
        txtPdfFile->setFocus();
        return false;
    }
    Field focus = Field::None;
    const bool ok = PrintDialogModel::ValidatePersist(e, c, &focus);
    // The file name is handed on only once the other entries have been accepted.
    if (ok && txtPdfFile->isVisibleTo(this))
        PrintingSetup::SetPdfOutputFile(txtPdfFile->text().trimmed());
    switch (focus) {
    case Field::Specify: txtSpecify->setFocus(); break;
    case Field::NumCopies: txtNumCopies->setFocus(); break;
    case Field::PostJobBlanks: txtPostJobBlanks->setFocus(); break;
    case Field::None: break;
    }
    return ok;
}

// The way out for all three commands. nReturnedCmd carries the exact one to Run, while done ends
// exec and knows only accepted or rejected; selecting records counts as accepted.
void frmPrint1::finish(int16_t nCmd)
{
    nReturnedCmd = nCmd;
    hide();
    done(nCmd == kCmdCancel ? QDialog::Rejected : QDialog::Accepted);
}

void frmPrint1::cmdOK_Click()
{
    traceEvent(QStringLiteral("cmdOK_Click"));
    guard("cmdOK_Click", [this] {
        // If an entry is refused the dialog stays open. In preview mode too the result is
        // kCmdPrint, and the caller has to know which mode it asked for.
        if (ValidatePersist())
            finish(kCmdPrint);
    });
}

void frmPrint1::cmdEDSView_Click()
{
    traceEvent(QStringLiteral("cmdEDSView_Click"));
    guard("cmdEDSView_Click", [this] {
        // The entries are checked and stored just as for cmdOK, so they are not lost on the way to
        // the data.
        if (ValidatePersist()) {
            traceEvent(QStringLiteral(
                "SelectRecordsNow [Skipping print job by going to EDS grid view of the data instead.]"));
            finish(kCmdSelectRecords);
        }
    });
}

void frmPrint1::cmdCancel_Click()
{
    traceEvent(QStringLiteral("cmdCancel_Click"));
    finish(kCmdCancel);
}

// Esc arrives here from QDialog. Routing it through cmdCancel_Click sets nReturnedCmd as the
// button does, and as finish calls done and not reject, there is no recursion.
void frmPrint1::reject() { cmdCancel_Click(); }

bool frmPrint1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Selecting is put off until the event loop runs again, because the mouse press that
        // brought the focus would otherwise set the cursor and drop the selection. With t as
        // context, the call is cancelled if the box is destroyed first.
        if (auto* t = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, t, [t] { CommonForm::SelectAllText(t); });
    } else if (event->type() == QEvent::FocusOut && watched == txtNumCopies) {
        txtNumCopies_LostFocus();
    }
    // The events are only watched, not consumed, so the boxes still get them.
    return QDialog::eventFilter(watched, event);
}
