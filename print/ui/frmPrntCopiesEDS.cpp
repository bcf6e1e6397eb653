/*
 * Lets the user pick the data source column that supplies the copies per label, and stores the
 * choice with its fallback, zero and maximum rules in a classEDS. SetupInitPrntCopiesEDSDlg comes
 * first, then Run, which loads the controls and blocks until the dialog ends. Form_Load builds the
 * candidate list m_cands; the combo box and the preview's header both change m_nChosen, an index
 * into it, and FillPreview redraws from the two. The settings reach the classEDS only when OK runs
 * SaveMyChanges. ShowForPrint is the entry for the Print dialog and hands over to
 * classEDS::ShowPrntCopiesDialog.
 */
#include "print/ui/frmPrntCopiesEDS.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "core/mod_Chars.h"
#include "data/classEDS.h"
#include "data/classRSStuff.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "print/modVeltraneCommon_sts.h"
#include "print/ui/PrintWindows.h"
#include "print/ui/frmPrint1.h"
#include "text/classPtResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Also the stem of the settings keys, such as frmPrntCopiesEDSLeft, so changing it leaves an
// already saved placement unread.
const QString kForm = QStringLiteral("frmPrntCopiesEDS");
// The topic on printing, which covers the copies of each label.
constexpr int32_t kHelpTopic = 26;
// Rounds to the nearest pixel by adding a half before the cast cuts off the fraction: 33.6 gives
// 34 and 33.4 gives 33. This holds for the positive sizes used here.
int px(double twips) { return static_cast<int>(ScreenMetrics::TwipsToPixelsX(twips) + 0.5); }

// Where the window keeps its place and width.
CommonForm::PlacementKeys placementKeys()
{
    // There is no key for the height, so Form_Load keeps the current height and restores only
    // position and width.
    return {AppInfo::ProductName(), QStringLiteral("Settings"), kForm + QStringLiteral("Left"), kForm + QStringLiteral("Top"),
            kForm + QStringLiteral("Width")};
}

QIcon checkIcon()
{
    QPixmap pm(16, 15);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(3, 8, 6, 11);
    p.drawLine(6, 11, 12, 3);
    return QIcon(pm);
}

template <class W>
W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}

frmPrntCopiesEDS::frmPrntCopiesEDS(QWidget* parent) : QDialog(parent)
{
    setObjectName(kForm);
    setModal(true);
    lblGeneralInstruction = named<QLabel>(this, "lblGeneralInstruction");
    lblGeneralInstruction->setWordWrap(true);
    fraSettings = named<QGroupBox>(this, "fraSettings");
    lblHdrColumnCbo = named<QLabel>(fraSettings, "lblHdrColumnCbo");
    cboColumnName = named<QComboBox>(fraSettings, "cboColumnName");
    lblHdrColumnCbo->setBuddy(cboColumnName);
    fraDefaultValue = named<QGroupBox>(fraSettings, "fraDefaultValue");
    lblIfColumnNotNumeric = named<QLabel>(fraDefaultValue, "lblIfColumnNotNumeric");
    lblDefaultNumExplanation = named<QLabel>(fraDefaultValue, "lblDefaultNumExplanation");
    txtDefault = named<QLineEdit>(fraDefaultValue, "txtDefault");
    lblDefaultNumExplanation->setBuddy(txtDefault);
    fraZeroValue = named<QGroupBox>(fraSettings, "fraZeroValue");
    lblIfColumnDataIsZero = named<QLabel>(fraZeroValue, "lblIfColumnDataIsZero");
    for (int i = 0; i < 2; ++i) {
        optZeroValue[i] = new QRadioButton(fraZeroValue);
        optZeroValue[i]->setObjectName(QStringLiteral("optZeroValue_%1").arg(i));
    }
    fraMaxValue = named<QGroupBox>(fraSettings, "fraMaxValue");
    chkLimitToMax = named<QCheckBox>(fraMaxValue, "chkLimitToMax");
    lblHdrMaxNumCopies = named<QLabel>(fraMaxValue, "lblHdrMaxNumCopies");
    txtMax = named<QLineEdit>(fraMaxValue, "txtMax");
    fraGrid = named<QGroupBox>(this, "fraGrid");
    lvwMain = named<QTreeWidget>(fraGrid, "lvwMain");
    lvwMain->setRootIsDecorated(false);
    lvwMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwMain->header()->setSectionsClickable(true);
    // Mouse events of a scroll area arrive at its viewport, so the filter goes on the viewports of
    // the list and its header, not on the widgets themselves.
    lvwMain->viewport()->installEventFilter(this);
    lvwMain->header()->viewport()->installEventFilter(this);
    lblAllRecsNotShown = named<QLabel>(fraGrid, "lblAllRecsNotShown");
    cmdHelp = named<QPushButton>(this, "cmdHelp");
    cmdOK = named<QPushButton>(this, "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = named<QPushButton>(this, "cmdCancel");

    auto* def = new QGridLayout(fraDefaultValue);
    def->addWidget(lblIfColumnNotNumeric, 0, 0, 1, 2);
    def->addWidget(lblDefaultNumExplanation, 1, 0);
    def->addWidget(txtDefault, 1, 1);
    auto* zero = new QVBoxLayout(fraZeroValue);
    zero->addWidget(lblIfColumnDataIsZero);
    zero->addWidget(optZeroValue[0]);
    zero->addWidget(optZeroValue[1]);
    auto* max = new QHBoxLayout(fraMaxValue);
    max->addWidget(chkLimitToMax);
    max->addWidget(lblHdrMaxNumCopies);
    max->addWidget(txtMax);
    auto* settings = new QGridLayout(fraSettings);
    settings->addWidget(lblHdrColumnCbo, 0, 0);
    settings->addWidget(cboColumnName, 0, 1);
    settings->addWidget(fraDefaultValue, 1, 0, 1, 2);
    settings->addWidget(fraZeroValue, 2, 0, 1, 2);
    settings->addWidget(fraMaxValue, 3, 0, 1, 2);
    auto* grid = new QVBoxLayout(fraGrid);
    grid->addWidget(lvwMain);
    grid->addWidget(lblAllRecsNotShown);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* top = new QHBoxLayout;
    top->addWidget(fraSettings);
    top->addWidget(fraGrid, 1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(lblGeneralInstruction);
    all->addLayout(top);
    all->addLayout(buttons);
    resize(px(10500), px(6300));

    // The signals activated, clicked and textEdited come from user action, not from
    // setCurrentIndex, setChecked or setText, so filling the controls in code starts none of these
    // handlers.
    connect(cboColumnName, &QComboBox::activated, this, [this](int) { cboColumnName_Click(); });
    connect(lvwMain->header(), &QHeaderView::sectionClicked, this, &frmPrntCopiesEDS::lvwMain_ColumnClick);
    for (QRadioButton* o : optZeroValue)
        connect(o, &QRadioButton::clicked, this, [this] { changed(); });
    connect(txtDefault, &QLineEdit::textEdited, this, [this] { changed(); });
    connect(txtMax, &QLineEdit::textEdited, this, [this] { changed(); });
    // The maximum can be edited only while the limit is ticked. Form_Load sets the same state
    // itself after loading, because setChecked does not emit clicked.
    connect(chkLimitToMax, &QCheckBox::clicked, this, [this] {
        txtMax->setEnabled(chkLimitToMax->isChecked());
        changed();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmPrntCopiesEDS::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrntCopiesEDS::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { guard("cmdHelp_Click()", [] { Globals2::ShowHelpDlgID(kHelpTopic); }); });
}

void frmPrntCopiesEDS::guard(const char* handler, const std::function<void()>& body)
{
    classTrace::Guarded(kForm + QStringLiteral("::") + QString::fromLatin1(handler), body);
}

// Keeps the pointer without owning it, so the record set must outlive the dialog's use of it.
// Form_Load takes the classEDS from it, hence the call before Run.
void frmPrntCopiesEDS::SetupInitPrntCopiesEDSDlg(classRSStuff* objRsMeta) { m_oRSS = objRsMeta; }

void frmPrntCopiesEDS::LoadMyResStrings()
{
    const classPtResource& r = g_objPtResource;
    const QString colon = mod_Chars::LocalizedColon();
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(r.ID_FRM_PRINT1_PRNTCOPIES_FROM_EDS_COLUMN()));
    lblGeneralInstruction->setText(r.ID_FRM_PRNTCOPIESEDS_GEN_INSTRUCT());
    fraSettings->setTitle(r.ID_FRM_PRNTCOPIESEDS_SETTINGS());
    lblHdrColumnCbo->setText(r.ID_FRM_PRNTCOPIESEDS_COLUMN() + colon);
    fraDefaultValue->setTitle(r.ID_FRM_PRNTCOPIESEDS_DEFAULT_NUM_VALUE());
    lblIfColumnNotNumeric->setText(r.ID_FRM_PRNTCOPIESEDS_DEFAULT_VALUE());
    lblDefaultNumExplanation->setText(r.ID_FRM_PRNTCOPIESEDS_DEFAULT_EXPLANATION() + colon);
    fraZeroValue->setTitle(r.ID_FRM_PRNTCOPIESEDS_ZERO_VALUE());
    lblIfColumnDataIsZero->setText(r.ID_FRM_PRNTCOPIESEDS_IF_ZERO() + colon);
    optZeroValue[0]->setText(r.ID_EDSPRNTCOPIES_DONT_PRINT_ANYTHING());
    optZeroValue[1]->setText(r.ID_EDSPRNTCOPIES_USE_DEFAULT_VALUE());
    fraMaxValue->setTitle(r.ID_FRM_PRNTCOPIESEDS_MAX_VALUE());
    lblHdrMaxNumCopies->setText(r.ID_FRM_PRNTCOPIESEDS_LIMIT_TO_MAX() + colon);
    lblHdrMaxNumCopies->setBuddy(chkLimitToMax);
    fraGrid->setTitle(r.ID_FRM_PRNTCOPIESEDS_PREVIEW());
    lblAllRecsNotShown->setText(r.ID_FRM_PRNTCOPIESEDS_ALL_RECS_NOT_SHOWN());
    cmdHelp->setText(r.ID_BTN_HELP());
    cmdOK->setText(r.ID_BTN_OK());
    cmdCancel->setText(r.ID_BTN_CANCEL());
}

void frmPrntCopiesEDS::Form_Load()
{
    if (g_bTraceOn)
        classTrace::Current().Log(kForm + QStringLiteral("::Form_Load"));
    const QRect saved = CommonForm::PixelRect(CommonForm::LoadPlacement(placementKeys(), {500, 500, 10500, 0}));
    move(saved.topLeft());
    resize(std::max(saved.width(), px(10500)), height());
    PrintWindows::TakeMainIcon(this);
    CommonForm::SetHelpContext(this, kHelpTopic);
    // While this is false, changed() does nothing, so OK stays disabled until loading is over.
    m_bLoaded = false;
    m_bSyncing = false;
    cmdOK->setEnabled(false);
    LoadMyResStrings();
    m_eds = m_oRSS ? m_oRSS->EDS() : CurrentDocument::EDS();
    if (m_eds) {
        txtDefault->setText(QString::number(m_eds->PrntCopiesDefaultValue()));
        txtMax->setText(QString::number(m_eds->PrntCopiesMaxValue()));
        chkLimitToMax->setChecked(m_eds->PrntCopiesLimitToMax());
        // 0 selects the first button, which prints nothing for a zero; any other value selects the
        // second, which uses the default value.
        optZeroValue[m_eds->PrntCopiesZeroValueEnum() != 0 ? 1 : 0]->setChecked(true);
    }
    guard("Form_Load()", [this] {
        if (!m_oRSS || !m_oRSS->RecordSetIsInitialized()) {
            classTrace::Current().LogicErr(kForm + QStringLiteral("::"), QStringLiteral("GetRefsToRsAndFields()"),
                                           QStringLiteral("m_oRSS.RecordSetIsInitialized not ready yet but assumed to be so..."),
                                           g_bTraceOn);
            // Leaves only the lambda: the lines after guard still run, with the column box and
            // preview not filled.
            return;
        }
        std::shared_ptr<source::Recordset> rs;
        m_oRSS->GetRS(rs);
        m_cands = PrntCopiesEDSModel::Candidates(*m_oRSS, *m_eds);
        for (const auto& c : m_cands)
            cboColumnName->addItem(c.name);
        // A negative result means no column is preselected. The preview then shows no check mark,
        // though the combo box itself moves to its first entry when items are added to it.
        m_nChosen = PrntCopiesEDSModel::PreSelection(m_cands, m_eds->PrntCopiesTableDotField());
        if (m_nChosen >= 0)
            cboColumnName->setCurrentIndex(m_nChosen);
        FillPreview();
    });
    txtMax->setEnabled(chkLimitToMax->isChecked());
    m_bLoaded = true;
    // Settings that are not ready to go can be confirmed as they stand; otherwise OK waits for the
    // first change.
    if (m_eds && !m_eds->PrntCopies_IsReadyToGo())
        cmdOK->setEnabled(true);
}

// Rebuilds header and rows from m_cands and m_nChosen. With candidates A, B, C and m_nChosen 1 the
// columns read B, A, C; with m_nChosen -1 they keep the order A, B, C and none is marked.
void frmPrntCopiesEDS::FillPreview()
{
    lvwMain->clear();
    if (m_cands.isEmpty()) {
        lvwMain->setHeaderLabels({});
        lblAllRecsNotShown->hide();
        return;
    }
    // The chosen column first, with the check mark; the others in field order.
    QStringList headers;
    if (m_nChosen >= 0)
        headers << m_cands.at(m_nChosen).name;
    for (int i = 0; i < m_cands.size(); ++i)
        if (i != m_nChosen)
            headers << m_cands.at(i).name;
    // setHeaderLabels adds columns but does not remove surplus ones, so the count is set first.
    lvwMain->setColumnCount(static_cast<int>(headers.size()));
    lvwMain->setHeaderLabels(headers);
    // clear() leaves the header item in place, so the other columns get an empty icon to wipe a
    // mark from an earlier fill.
    if (QTreeWidgetItem* h = lvwMain->headerItem())
        for (int i = 0; i < headers.size(); ++i)
            h->setIcon(i, i == 0 && m_nChosen >= 0 ? checkIcon() : QIcon());
    for (int i = 0; i < headers.size(); ++i)
        lvwMain->setColumnWidth(i, px(1500));
    bool more = false;
    // Takes the same candidates and choice as the headers above, since the cells must come in the
    // same order. The call sets more, which decides whether the note under the list appears.
    const QList<QStringList> rows = PrntCopiesEDSModel::Rows(*m_oRSS, m_cands, m_nChosen, more);
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& r : rows)
        items << new QTreeWidgetItem(r);
    lvwMain->addTopLevelItems(items);
    lblAllRecsNotShown->setVisible(more);
}

void frmPrntCopiesEDS::changed()
{
    if (m_bLoaded)
        cmdOK->setEnabled(true);
}

void frmPrntCopiesEDS::cboColumnName_Click()
{
    guard("cboColumnName_Click()", [this] {
        const int i = cboColumnName->currentIndex();
        // The activated signal also fires when the current entry is picked again; that needs no
        // new preview but still enables OK.
        if (i < 0 || i == m_nChosen) {
            changed();
            return;
        }
        m_bSyncing = true;
        m_nChosen = i;
        FillPreview();
        m_bSyncing = false;
        changed();
    });
}

void frmPrntCopiesEDS::lvwMain_ColumnClick(int nColumn)
{
    guard("lvwMain_ColumnClick()", [this, nColumn] {
        const QTreeWidgetItem* h = lvwMain->headerItem();
        if (!h)
            return;
        // The header puts the chosen column first, so nColumn is no index into m_cands and the
        // column is found by its text. With A, B, C and B chosen the header reads B, A, C: a click
        // on section 1 gives A, index 0. Of equal names the first wins.
        const QString name = h->text(nColumn);
        for (int i = 0; i < m_cands.size(); ++i)
            if (m_cands.at(i).name == name) {
                m_nChosen = i;
                if (!m_bSyncing)
                    cboColumnName->setCurrentIndex(i);
                break;
            }
        FillPreview();
        changed();
    });
}

void frmPrntCopiesEDS::SaveMyChanges()
{
    if (!m_eds)
        return;
    // The column saved is the text in the combo box, not the entry at m_nChosen.
    guard("SaveMyChanges()", [this] { m_eds->SetPrntCopiesTableDotField(cboColumnName->currentText()); });
    // A box that does not hold a whole number keeps its setting and says so.
    const auto number = [this](QLineEdit* box, const char* what) {
        const std::optional<int32_t> n = PrntCopiesEDSModel::BoxNumber(box->text());
        if (!n)
            classTrace::Current().SysError(kForm + QStringLiteral("::SaveMyChanges()"),
                                           TraceErr{13, QStringLiteral("Type mismatch: \"") + box->text() +
                                                            QStringLiteral("\" is not a number of copies (") +
                                                            QLatin1String(what) + QStringLiteral(")."),
                                                    kForm});
        return n;
    };
    // Each value is stored on its own, so a refused number in one box does not hold back the other
    // settings.
    if (const auto n = number(txtDefault, "substitution value"))
        m_eds->SetPrntCopiesDefaultValue(*n);
    m_eds->SetPrntCopiesLimitToMax(chkLimitToMax->isChecked());
    if (const auto n = number(txtMax, "maximum"))
        m_eds->SetPrntCopiesMaxValue(*n);
    m_eds->SetPrntCopiesZeroValueEnum(optZeroValue[0]->isChecked() ? 0 : 1);
}

void frmPrntCopiesEDS::cmdOK_Click()
{
    SaveMyChanges();
    // The record set's copies follow the new settings.
    if (m_oRSS && m_oRSS->RecordSetIsInitialized()) {
        std::shared_ptr<source::Recordset> rs;
        m_oRSS->GetRS(rs);
    }
    accept();
}

// Edits live only in the controls and m_nChosen until SaveMyChanges, so rejecting writes none of
// them to the classEDS.
void frmPrntCopiesEDS::cmdCancel_Click()
{
    if (g_bTraceOn)
        classTrace::Current().Log(kForm + QStringLiteral("::cmdCancel_Click()"));
    reject();
}

bool frmPrntCopiesEDS::eventFilter(QObject* watched, QEvent* e)
{
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) &&
        (watched == lvwMain->viewport() || watched == lvwMain->header()->viewport())) {
        // After the list has handled the press, which takes the focus itself.
        QMetaObject::invokeMethod(cboColumnName, [c = cboColumnName] { c->setFocus(Qt::MouseFocusReason); },
                                  Qt::QueuedConnection);
    }
    // The event is passed on, not consumed, so selection and header clicks still work.
    return QDialog::eventFilter(watched, e);
}

void frmPrntCopiesEDS::savePlacement() { CommonForm::SavePlacement(this, placementKeys()); }

void frmPrntCopiesEDS::closeEvent(QCloseEvent* e)
{
    savePlacement();
    QDialog::closeEvent(e);
}

// Loading comes before exec so that the dialog appears filled and in place. The placement is saved
// once exec returns, so OK and Cancel keep it as well.
void frmPrntCopiesEDS::Run()
{
    Form_Load();
    exec();
    savePlacement();
}

void frmPrntCopiesEDS::ShowForPrint(PrintRecordTotals* totals)
{
    classEDS* eds = CurrentDocument::EDS();
    if (!eds)
        return;
    // The cast is unchecked: a non-null totals must really point to the base part of a
    // classRSStuff. A null pointer stays null through the cast and leads to the local record set
    // below.
    if (auto* rs = static_cast<classRSStuff*>(totals)) {
        eds->ShowPrntCopiesDialog(*rs);
        return;
    }
    // Lives on the stack for this call only, so nothing may hold on to its address afterwards.
    classRSStuff own(eds);
    eds->ShowPrntCopiesDialog(own);
}
