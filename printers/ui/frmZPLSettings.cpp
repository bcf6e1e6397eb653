/*
 * Builds a tabbed dialog over one classZPL, fills it from that driver and writes it back when the
 * values pass. exec() runs Form_Load() before the modal loop, so texts and values are read afresh
 * at each opening. ValidateAndPersist() gathers the boxes into a ZplSettingsCheck::Values, which
 * Check() judges and Persist() then writes, followed by the inherited writeDestination(). The
 * constructor creates the widgets without texts; LoadMyResStrings() and InitControls() supply
 * them. The driver is held by reference and must outlive the dialog.
 */
#include "printers/ui/frmZPLSettings.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "core/ui/CommonForm.h"
#include "platform/DialogService.h"
#include "printers/ui/ThermalSettingsUi.h"
#include "printers/zpl/ZplSettingsCheck.h"
#include "printers/zpl/classZPL.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Works page by page: the widgets and their layout first, then the tabs, the button row, the
// keyboard order and the signals. The later steps use pointers that the earlier ones set, so the
// blocks can't be reordered freely.
frmZPLSettings::frmZPLSettings(classZPL& zpl, QWidget* parent)
    : ThermalSettingsDialog(zpl, QStringLiteral("frmZPLSettings"), kHelpContext, parent), m_oZPL(zpl)
{
    auto* top = new QVBoxLayout(this);
    sstabZPL = makeTabs(QStringLiteral("sstabZPL"));
    top->addWidget(sstabZPL);
    auto caption = [](QWidget* p, const char* name) {
        auto* l = make<QLabel>(p, QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // A note wraps at a fixed width (twips), so its height is the same on every page.
    auto note = [](QWidget* p, const char* name, int width) {
        auto* l = make<QLabel>(p, QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        // 15 twips make one pixel at 96 dots per inch: 6360 gives 424 pixels and 6675 gives 445.
        l->setFixedWidth(width / 15);
        return l;
    };
    auto edit = [](QWidget* p, const char* name) { return make<QLineEdit>(p, QString::fromLatin1(name)); };
    auto label = [](QWidget* p, const char* name) { return make<QLabel>(p, QString::fromLatin1(name)); };
    // A hidden About button at the right of a page.
    auto aboutRow = [this](QWidget* page, int i) {
        // The array slot must be filled for each page 0 to 2, because the constructor's end and
        // LoadMyResStrings() go through the whole of cmdAbout without a null test.
        cmdAbout[size_t(i)] = make<QPushButton>(page, QStringLiteral("cmdAbout(%1)").arg(i));
        cmdAbout[size_t(i)]->hide();
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(cmdAbout[size_t(i)]);
        return row;
    };

    // ---- page 0: the printer ----
    auto* tab0 = new QWidget;
    auto* t0 = new QVBoxLayout(tab0);
    fraGlobal = make<QGroupBox>(tab0, QStringLiteral("fraGlobal"));
    auto* g = new QGridLayout(fraGlobal);
    lblPrinterResH = caption(fraGlobal, "lblPrinterResH");
    txtPrinterResH = edit(fraGlobal, "txtPrinterResH");
    Label4 = label(fraGlobal, "Label4");
    addRow(g, lblPrinterResH, txtPrinterResH, Label4);
    // The vertical resolution follows the horizontal one: kept, never shown.
    Label1 = caption(fraGlobal, "Label1");
    // ValidateAndPersist() doesn't read this box; Persist() copies the horizontal resolution into
    // the vertical one instead.
    txtPrinterResV = edit(fraGlobal, "txtPrinterResV");
    Label5 = label(fraGlobal, "Label5");
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(txtPrinterResV), static_cast<QWidget*>(Label5)})
        w->hide();
    lblPageWidth = caption(fraGlobal, "lblPageWidth");
    txtPageWidth = edit(fraGlobal, "txtPageWidth");
    Label6 = label(fraGlobal, "Label6");
    addRow(g, lblPageWidth, txtPageWidth, Label6);
    lblPageHeight = caption(fraGlobal, "lblPageHeight");
    txtPageHeight = edit(fraGlobal, "txtPageHeight");
    Label7 = label(fraGlobal, "Label7");
    addRow(g, lblPageHeight, txtPageHeight, Label7);
    Label2 = caption(fraGlobal, "Label2");
    txtMaxCopies = edit(fraGlobal, "txtMaxCopies");
    addRow(g, Label2, txtMaxCopies, nullptr);
    lblConsult[1] = note(fraGlobal, "lblConsult(1)", 6360);
    g->addWidget(lblConsult[1], nextRow(g), 0, 1, 3, Qt::AlignHCenter);
    t0->addWidget(fraGlobal);
    t0->addLayout(aboutRow(tab0, 0));
    t0->addStretch();

    // ---- page 1: the label ----
    auto* tab1 = new QWidget;
    auto* t1 = new QVBoxLayout(tab1);
    fraLabSpecific = make<QGroupBox>(tab1, QStringLiteral("fraSpecific"));
    auto* l1 = new QGridLayout(fraLabSpecific);
    lblNWOpt = caption(fraLabSpecific, "lblNWOpt");
    cboNWP_Opt = make<QComboBox>(fraLabSpecific, QStringLiteral("cboNWP_Opt"));
    addRow(l1, lblNWOpt, cboNWP_Opt, nullptr);
    Label8 = caption(fraLabSpecific, "Label8");
    optPortrait = make<QRadioButton>(fraLabSpecific, QStringLiteral("optPortrait"));
    optLandscape = make<QRadioButton>(fraLabSpecific, QStringLiteral("optLandscape"));
    // A button group is exclusive by default, so checking one orientation clears the other.
    // InitControls() still sets both, which leaves one checked from the start.
    auto* orientation = new QButtonGroup(this);
    orientation->addButton(optPortrait);
    orientation->addButton(optLandscape);
    addRow(l1, Label8, optPortrait, optLandscape);
    Label3 = caption(fraLabSpecific, "Label3");
    txtUSS = edit(fraLabSpecific, "txtUSS");
    // The length limit of the setup string is enforced here, while typing;
    // ZplSettingsCheck::Check() doesn't look at this text.
    txtUSS->setMaxLength(classZPL::kMaxUSS);
    const int ussRow = nextRow(l1);
    l1->addWidget(Label3, ussRow, 0);
    l1->addWidget(txtUSS, ussRow, 1, 1, 2);
    lblConsult[0] = note(fraLabSpecific, "lblConsult(0)", 6675);
    l1->addWidget(lblConsult[0], nextRow(l1), 0, 1, 3, Qt::AlignHCenter);
    t1->addWidget(fraLabSpecific);
    auto* b1 = aboutRow(tab1, 1);
    cmdReset = make<QPushButton>(tab1, QStringLiteral("cmdReset"));
    // Position 0 puts the button before the row's stretch, so it stands at the left while the
    // About button keeps the right.
    b1->insertWidget(0, cmdReset);
    t1->addLayout(b1);
    t1->addStretch();

    // The order of the pages matters, as Form_Load() picks the opening page by its number. The
    // tabs start with empty titles.
    sstabZPL->addTab(tab0, QString());
    sstabZPL->addTab(tab1, QString());

    // ---- page 2: where the output goes ----
    QVBoxLayout* t2 = makeDestinationPage();
    // fraDest is needed here to find its page, so makeDestinationPage() has to run first.
    t2->addLayout(aboutRow(fraDest->parentWidget(), 2));
    t2->addStretch();

    top->addLayout(makeButtonRow());
    // The window follows the layout's size hint and the user can't resize it; longer texts make it
    // grow by themselves.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // keyboard order
    QWidget* order[] = {cmdOK, cmdCancel, cmdHelp, txtPrinterResH, txtPageWidth, txtPageHeight, txtMaxCopies, cboNWP_Opt,
                        optPortrait, optLandscape, txtUSS, cmdReset, optNWP_Dest[0], cmdComSettings, optNWP_Dest[1],
                        optNWP_Dest[2], txtFile, cmdFile};
    // Qt links two widgets only when they share a window, so this chain comes after the pages have
    // been put into the dialog. Starting at 1 pairs each entry with the one before it: cmdOK to
    // cmdCancel, cmdCancel to cmdHelp and so on. A new input box needs its place in the array.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connectShared();
    for (QPushButton* b : cmdAbout)
        connect(b, &QPushButton::clicked, this, &frmZPLSettings::cmdAbout_Click);
    // The setup string keeps the caret where the user puts it.
    selectAllOnFocus({txtUSS});
}

// Overridden so that a caller can't open the dialog modally with unfilled boxes.
int frmZPLSettings::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmZPLSettings::Form_Load()
{
    guard("Form_Load", [this] {
        LoadMyResStrings();
        CommonForm::CenterForm(this);
        InitControls();
        // Opens on the destination page, the third one, whatever page was in front before.
        sstabZPL->setCurrentIndex(2);
    });
}

// Sets the texts that don't depend on the document's unit. The captions of the width and height
// and their unit labels are left to InitControls().
void frmZPLSettings::LoadMyResStrings()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmZPLSettings::LoadMyResStrings"));
    const classPtResource& r = g_objPtResource;
    loadSharedTexts();
    setWindowTitle(ThermalSettingsUi::SetupTitle(m_oZPL.sPreenterName(), r.ID_EXTRA_String179()));
    for (QPushButton* b : cmdAbout)
        b->setText(r.ID_MENU_HELPABOUT());
    fraGlobal->setTitle(r.ID_EXTRA_String73());
    cmdReset->setText(r.ID_EXTRA_String88());
    lblNWOpt->setText(r.ID_FRMKRXSETTINGS_String11());
    Label8->setText(r.ID_EXTRA_String23());
    optPortrait->setText(r.ID_EXTRA_String17());
    optLandscape->setText(r.ID_EXTRA_String16());
    Label3->setText(r.ID_EXTRA_String79());
    Label4->setText(r.ID_EXTRA_String77());
    Label5->setText(r.ID_EXTRA_String77());
    lblConsult[0]->setText(r.ID_EXTRA_String80());
    lblConsult[1]->setText(r.ID_FRMKRXSETTINGS_String10());
    lblPrinterResH->setText(r.ID_EXTRA_String74());
    Label1->setText(r.ID_EXTRA_String25());
    Label2->setText(r.ID_EXTRA_String78());
}

// Fills the boxes from the driver and writes nothing back to it. Printer values such as the stock
// size come from m_oZPL even after Restore Defaults; the mode, setup string and orientation come
// from whichever object was chosen below.
void frmZPLSettings::InitControls()
{
    using ZplSettingsCheck::BoxText;
    // After Restore Defaults the label's own settings show their defaults until OK.
    classZPL defaults;
    // A newly constructed classZPL has run DefaultSettings(), so it serves as the source of the
    // defaults. It must stay alive as long as the reference, hence the local object rather than a
    // temporary.
    const classZPL& label = m_bResetPending ? defaults : m_oZPL;
    lblPageWidth->setText(ThermalSettingsUi::FieldCaption(classZPL::sPWidthTitle()));
    lblPageHeight->setText(ThermalSettingsUi::FieldCaption(classZPL::sPHeightTitle()));
    const classUnits& u = docUnits();
    // The driver keeps the stock size in inches; the box shows it in the document's unit.
    // Persist() converts the other way.
    txtPageWidth->setText(BoxText(u.fConvertUnits(m_oZPL.fStockWidth())));
    txtPageHeight->setText(BoxText(u.fConvertUnits(m_oZPL.fStockHeight())));
    // A stored mode other than 2 or 3 shows the default, so that OK always has one.
    loadSharedValues(label.nNWP_Opt() == 3 ? int16_t(3) : int16_t(2));
    txtUSS->setText(label.sUSS());
    // 2 means landscape and any other stored number shows as portrait. Persist() writes 2 or 1, so
    // an odd stored value becomes 1 after OK.
    optLandscape->setChecked(label.nOrient() == 2);
    optPortrait->setChecked(label.nOrient() != 2);
    Label6->setText(u.GetUnitsText());
    Label7->setText(u.GetUnitsText());
}

// Returns false after a refused value, with the driver untouched and the focus on the box
// concerned. On success the driver's values are written first and the destination after them.
bool frmZPLSettings::ValidateAndPersist()
{
    ZplSettingsCheck::Values v;
    v.sResH = txtPrinterResH->text();
    v.sMaxCopies = txtMaxCopies->text();
    v.sWidth = txtPageWidth->text();
    v.sHeight = txtPageHeight->text();
    v.sUSS = txtUSS->text();
    v.nDest = ChosenDest();
    v.bLandscape = optLandscape->isChecked();
    // An empty choice becomes 0, which Check() refuses as a missing mode. The item's data is the
    // mode number, not its position in the list.
    v.nOpt = cboNWP_Opt->currentIndex() >= 0 ? int16_t(cboNWP_Opt->currentData().toInt()) : int16_t(0);
    const ZplSettingsCheck::Result r = ZplSettingsCheck::Check(v);
    if (r.box != ZplSettingsCheck::kNone) {
        DialogService::Current().MsgBox(r.sMessage, Vb::vbOKOnly, AppInfo::ProgramTitle());
        QWidget* focus = nullptr;
        switch (r.box) {
        case ZplSettingsCheck::kResH: focus = txtPrinterResH; break;
        case ZplSettingsCheck::kMaxCopies: focus = txtMaxCopies; break;
        case ZplSettingsCheck::kWidth: focus = txtPageWidth; break;
        case ZplSettingsCheck::kHeight: focus = txtPageHeight; break;
        case ZplSettingsCheck::kMode: focus = cboNWP_Opt; break;
        // The one failure left for this branch is kDest, where no destination was chosen.
        default: focus = optNWP_Dest[2]; break;
        }
        // Done after the message box has closed, since a modal box takes the focus while it is
        // open.
        focus->setFocus();
        return false;
    }
    ZplSettingsCheck::Persist(m_oZPL, v);
    writeDestination();
    return true;
}

void frmZPLSettings::cmdAbout_Click()
{
    guard("cmdAbout_Click", [this] { m_oZPL.ShowAbout(); });
}

// Blocks until the dialog closes. The dialog lives on the stack, so nothing is left to delete and
// its reference to zpl ends with this call.
void frmZPLSettings::Show(classZPL& zpl)
{
    frmZPLSettings dlg(zpl, QApplication::activeWindow());
    dlg.exec();
}
