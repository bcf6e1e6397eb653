// frmFSCriteria: the window, its name and default box, OK, Cancel and Clear.
#include "data/criteria/ui/frmFSCriteria.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "text/PtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace {

int Px(double twips) { return qRound(ScreenMetrics::TwipsToPixelsX(twips)); }
int Py(double twips) { return qRound(ScreenMetrics::TwipsToPixelsY(twips)); }

using CommonForm::Place;

void Trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmFSCriteria::") + s);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(Px(left), Py(top));
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    Place(b, left, top, 1075, 315);
    return b;
}

}

frmFSCriteria::frmFSCriteria(classEDS& eds, QWidget* parent)
    : QDialog(parent), m_eds(eds), m_col(CriteriaOf(eds))
{
    setObjectName(QStringLiteral("frmFSCriteria"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Px(10470), Py(4830));

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(250);
    Place(txtName, 2745, 405, 2535, 285);
    txtName->installEventFilter(this);

    fraSettings[0] = new QGroupBox(this);
    fraSettings[0]->setObjectName(QStringLiteral("fraSettings(0)"));
    Place(fraSettings[0], 135, 180, 10290, 4065);
    lblFSname[0] = MakeLabel(fraSettings[0], "lblFSname(0)", 135, 270);
    picBack = new QWidget(fraSettings[0]);
    picBack->setObjectName(QStringLiteral("picBack"));
    Place(picBack, 135, 930, 10020, 3000);
    Label6 = MakeLabel(fraSettings[0], "Label6", 810, 675);
    Label1 = MakeLabel(fraSettings[0], "Label1", 3285, 705);
    Label3 = MakeLabel(fraSettings[0], "Label3", 5745, 705);
    Label2 = MakeLabel(fraSettings[0], "Label2", 6885, 705);
    Label4 = MakeLabel(fraSettings[0], "Label4", 8925, 705);
    vscExpr = new QScrollBar(Qt::Vertical, picBack);
    vscExpr->setObjectName(QStringLiteral("vscExpr"));
    Place(vscExpr, 9720, 0, 285, 2955);
    vscExpr->setRange(0, 0);
    vscExpr->setSingleStep(1);
    vscExpr->setPageStep(1);
    vscExpr->setEnabled(false);
    connect(vscExpr, &QScrollBar::valueChanged, this, [this](int v) {
        Step("vscExpr_Change()", [&] {
            Trace(QStringLiteral("vscExpr_Change:Value=") + QString::number(v));
            PositionControls(v);
        });
    });

    fraSettings[1] = new QGroupBox(this);
    fraSettings[1]->setObjectName(QStringLiteral("fraSettings(1)"));
    Place(fraSettings[1], 135, 2745, 10215, 4080);
    lblFSname[1] = MakeLabel(fraSettings[1], "lblFSname(1)", 135, 270);
    Picture1 = new QWidget(fraSettings[1]);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Place(Picture1, 90, 945, 9975, 3000);
    Label7 = MakeLabel(fraSettings[1], "Label7", 1485, 675);
    Label10 = MakeLabel(fraSettings[1], "Label10", 3960, 675);
    Label9 = MakeLabel(fraSettings[1], "Label9", 6750, 675);
    Label8 = MakeLabel(fraSettings[1], "Label8", 8325, 675);
    VScroll1 = new QScrollBar(Qt::Vertical, Picture1);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    Place(VScroll1, 9675, 0, 285, 2925);
    VScroll1->setRange(0, 0);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setEnabled(false);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Step("VScroll1_Change()", [&] {
            Trace(QStringLiteral("VScroll1_Change:Value=") + QString::number(v));
            PositionControlsSort(v);
        });
    });
    txtName->raise();

    cmdHelp = MakeButton(this, "cmdHelp", 225, 4365);
    chkDefault = new QCheckBox(this);
    chkDefault->setObjectName(QStringLiteral("chkDefault"));
    Place(chkDefault, 1575, 4365, 4920, 285);
    cmdClearFilter = MakeButton(this, "cmdClearFilter", 6570, 4365);
    cmdClearSort = MakeButton(this, "cmdClearSort", 6570, 4365);
    cmdOK = MakeButton(this, "cmdOK", 8085, 4365);
    cmdCancel = MakeButton(this, "cmdCancel", 9240, 4365);

    connect(chkDefault, &QCheckBox::toggled, this, [this] { m_bDefaultClicked = true; });
    connect(cmdOK, &QPushButton::clicked, this, &frmFSCriteria::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFSCriteria::cmdCancel_Click);
    connect(cmdClearFilter, &QPushButton::clicked, this, &frmFSCriteria::cmdClearFilter_Click);
    connect(cmdClearSort, &QPushButton::clicked, this, &frmFSCriteria::cmdClearSort_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        Step("cmdHelp_Click()", [this] {
            Trace(QStringLiteral("cmdHelp_Click"));
            Globals2::ShowHelpDlgID(AmIFilterOrSort == 1 ? 9 : 8);
        });
    });
}

frmFSCriteria::~frmFSCriteria() = default;

void frmFSCriteria::Step(const char* sProc, const std::function<void()>& f)
{
    classTrace::Guarded(QStringLiteral("frmFSCriteria::") + QLatin1String(sProc), f);
}

bool frmFSCriteria::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtName && e->type() == QEvent::FocusIn) {
        Step("txtName_GotFocus", [this] {
            Trace(QStringLiteral("txtName_GotFocus"));
            QTimer::singleShot(0, txtName, [t = txtName] { CommonForm::SelectAllText(t); });
        });
    } else if (e->type() == QEvent::FocusIn
               && std::any_of(m_filterRows.begin(), m_filterRows.end(), [o](const FilterRow& r) { return r.cboLParen == o; })) {
        cboLParen_GotFocus();
    }
    return QDialog::eventFilter(o, e);
}

void frmFSCriteria::LoadMyResStrings()
{
    Step("LoadMyResStrings", [&] {
        cmdHelp->setText(PtText("ID_BTN_HELP"));
        cmdClearFilter->setText(PtText("ID_BTN_CLEAR"));
        cmdClearSort->setText(PtText("ID_BTN_CLEAR"));
        Label1->setText(PtText("ID_frmFilter_Label1"));
        Label2->setText(PtText("ID_frmFilter_Label2"));
        Label3->setText(PtText("ID_frmFilter_Label3"));
        Label4->setText(PtText("ID_frmFilter_Label4"));
        cmdCancel->setText(PtText("ID_BTN_CANCEL"));
        cmdOK->setText(PtText("ID_BTN_OK"));
        setWindowTitle(PtText("ID_frmFilter_Title"));
        chkDefault->setText(PtText("ID_FRMFSCRITERIA_String5"));
        Label6->setText(PtText("ID_FRM_CREATEDB_WORD_TABLE"));
        Label7->setText(PtText("ID_FRM_CREATEDB_WORD_TABLE"));
        Label8->setText(PtText("ID_frmFilter_Label4"));
        Label9->setText(PtText("ID_FRMFSCRITERIA_String7"));
        Label10->setText(PtText("ID_FRM_PRNTCOPIESEDS_COLUMN"));
        for (QLabel* l : {Label1, Label2, Label3, Label4, Label6, Label7, Label8, Label9, Label10})
            l->adjustSize();
    });
}

int frmFSCriteria::Show()
{
    Form_Load();
    return exec();
}

void frmFSCriteria::Form_Load()
{
    Step("Form_Load", [&] {
        Trace(QStringLiteral("Load"));
        LoadMyResStrings();
        CommonForm::SetHelpContext(this, AmIFilterOrSort == 1 ? 9 : 8);
        if (parentWidget())
            setWindowIcon(parentWidget()->window()->windowIcon());
        CommonForm::CenterForm(this);
        picBack->setStyleSheet(QStringLiteral("#picBack { border: 1px solid palette(dark); }"));
        m_bChangingLogical = false;
        m_bDefaultClicked = false;
        m_bDone = false;
        const bool filter = AmIFilterOrSort == 1;
        const QString nameCaption = PtText(filter ? "ID_FRMFSCRITERIA_String2" : "ID_FRMFSCRITERIA_String4");
        {
            QSignalBlocker block(chkDefault);
            chkDefault->setChecked(false);
        }
        if (bAddNew) {
            m_oFS = std::make_shared<classFSCriteria>();
            txtName->setText(SelectedFS);
            m_oFS->AmIFilterOrSort = AmIFilterOrSort;
            setWindowTitle(PtText(filter ? "ID_FRMFSCRITERIA_String1" : "ID_FRMFSCRITERIA_String3"));
            int n = 0;
            if (m_col)
                for (const classFSCriteria& c : m_col->Items)
                    n += c.AmIFilterOrSort == AmIFilterOrSort ? 1 : 0;
            if (n == 1)
                chkDefault->setChecked(true);
        } else {
            if (m_col)
                for (int i = 0; i < m_col->Items.Count() && !m_oFS; ++i)
                    if (m_col->Items.At(i).Name == SelectedFS && m_col->Items.At(i).AmIFilterOrSort == AmIFilterOrSort)
                        m_oFS = m_col->Items.Shared(i);
            if (!m_oFS) {
                // Nothing of that name to edit: the window works on a new criterion that OK adds.
                bAddNew = true;
                m_oFS = std::make_shared<classFSCriteria>();
                m_oFS->AmIFilterOrSort = AmIFilterOrSort;
            }
            m_oFS->StoreVals();
            txtName->setText(SelectedFS);
            if (m_oFS->Default)
                chkDefault->setChecked(true);
            setWindowTitle(PtText(filter ? "ID_FRMFSCRITERIA_String6" : "ID_FRMFSCRITERIA_String10"));
        }
        lblFSname[filter ? 0 : 1]->setText(nameCaption);
        lblFSname[filter ? 0 : 1]->adjustSize();
        for (int k = 0; k < 2; ++k) {
            fraSettings[k]->setTitle(QString());
            fraSettings[k]->hide();
        }
        cmdClearFilter->hide();
        cmdClearSort->hide();
        const int k = filter ? 0 : 1;
        if (filter) {
            cmdClearFilter->show();
        } else {
            fraSettings[1]->move(fraSettings[0]->pos());
            cmdClearSort->show();
        }
        fraSettings[k]->show();
        txtName->move(fraSettings[k]->x() + lblFSname[k]->x() + lblFSname[k]->width() + Px(60), txtName->y());
        SetupAllControls();
    });
}

void frmFSCriteria::SetupAllControls()
{
    Step("SetupAllControls", [&] {
        m_bRedirectFocus = false;
        classFilterNew& f = m_oFS->Filter;
        chkFilterDisable = f.AnySettings() && !f.Enabled();
        InitControls(0);
        for (int i = 1; i < f.ExprCount(); ++i) {
            AddControls(i - 1);
            InitControls(i);
        }
        PopulateControls();
        SetScrollBarMax(FilterRowCount() - 1);
        SetScrollBarAttr(0);
        // Rows below the first eight wait hidden until they are scrolled to.
        for (int r = vscExpr->value() + 8; r < FilterRowCount(); ++r) {
            const FilterRow& row = m_filterRows[static_cast<size_t>(r)];
            for (QWidget* w : std::initializer_list<QWidget*>{row.cboLParen, row.cboTable, row.cboLVal, row.cboOps, row.cboRVal,
                                                              row.cboRParen, row.cboLogical})
                w->hide();
        }
        classSortNew& s = m_oFS->Sort;
        chkSortDisable = s.AnySettings() && !s.Enabled();
        InitControlsSort(0);
        for (int i = 1; i < s.ExprCount(); ++i) {
            AddControlsSort(i - 1);
            InitControlsSort(i);
        }
        PopulateControlsSort();
        SetScrollBarMaxSort(SortRowCount() - 1);
        SetScrollBarAttrSort(0);
        for (int r = VScroll1->value() + 8; r < SortRowCount(); ++r) {
            const SortRow& row = m_sortRows[static_cast<size_t>(r)];
            for (QWidget* w : std::initializer_list<QWidget*>{row.lblSortBy, row.cboSortTable, row.cboColumn, row.cboSortOrder,
                                                              row.cboSortLogical})
                w->hide();
        }
        m_bRedirectFocus = true;
    });
}

bool frmFSCriteria::FSExists(const QString& sName, int32_t nKind) const { return m_col && m_col->FSExists(sName, nKind); }

void frmFSCriteria::cmdOK_Click()
{
    Step("cmdOk_Click", [&] {
        Trace(QStringLiteral("cmdOK_Click"));
        DialogService& dlg = DialogService::Current();
        const bool filter = AmIFilterOrSort == 1;
        const QString name = txtName->text().trimmed();
        if (name.isEmpty()) {
            dlg.MsgBox(PtText(filter ? "ID_FRMFSCRITERIA_String20" : "ID_FRMFSCRITERIA_String21"), Vb::vbCritical,
                       PtText(filter ? "ID_FRMFSCRITERIA_String16" : "ID_FRMFSCRITERIA_String18"));
            if (txtName->isVisible())
                txtName->setFocus();
            return;
        }
        if ((bAddNew && FSExists(name, AmIFilterOrSort)) || (!bAddNew && name != m_oFS->Name && FSExists(name, AmIFilterOrSort))) {
            dlg.MsgBox(PtText(filter ? "ID_FRMFSCRITERIA_String11" : "ID_FRMFSCRITERIA_String13") + QStringLiteral("\r\n")
                           + PtText("ID_FRMFSCRITERIA_String22"),
                       Vb::vbCritical, PtText(filter ? "ID_FRMFSCRITERIA_String12" : "ID_FRMFSCRITERIA_String14"));
            return;
        }
        // Unbalanced parentheses never reach a query.
        if (filter && !m_oFS->Filter.IsParenMatch()) {
            dlg.MsgBox(PtText("ID_FRMFSCRITERIA_PARENS_DO_NOT_MATCH"),
                       Vb::vbCritical, PtText("ID_FRMFSCRITERIA_String16"));
            return;
        }
        bool accept = true;
        const bool complete = filter ? m_oFS->Filter.IsAllFilterConditionsOK() : m_oFS->Sort.IsAllSortConditionsOK();
        if (!complete) {
            const int answer = dlg.MsgBox(PtText(filter ? "ID_FRMFSCRITERIA_String15" : "ID_FRMFSCRITERIA_String17"),
                                          Vb::vbQuestion | Vb::vbYesNo,
                                          PtText(filter ? "ID_FRMFSCRITERIA_String16" : "ID_FRMFSCRITERIA_String18"));
            if (answer == Vb::vbYes)
                return;
            accept = false;
        }
        if (!accept) {
            if (!bAddNew)
                m_oFS->ReStoreVals();
            FSCanceled = true;
            m_bDone = true;
            done(QDialog::Rejected);
            return;
        }
        if (!chkDefault->isChecked() && bAddNew && !m_bDefaultClicked) {
            if (dlg.MsgBox(PtText("ID_FRMFSCRITERIA_String19"), Vb::vbQuestion | Vb::vbYesNo, PtText("ID_FRMFSCRITERIA_String5"))
                == Vb::vbYes)
                chkDefault->setChecked(true);
        }
        // Where the criterion goes: after AfterName of its kind, else (a new one)
        // after the first criterion of its kind, else at the end.
        QString after = AfterName;
        if (bAddNew) {
            after.clear();
            for (const classFSCriteria& c : m_col->Items)
                if (c.AmIFilterOrSort == AmIFilterOrSort) {
                    after = c.Name;
                    break;
                }
        }
        const int oldPos = bAddNew ? -1 : m_col->Items.IndexOf(m_oFS->Key());
        m_oFS->Default = false;
        if (chkDefault->isChecked()) {
            for (classFSCriteria& c : m_col->Items)
                if (c.AmIFilterOrSort == AmIFilterOrSort)
                    c.Default = false;
            m_oFS->Default = true;
        } else if (!m_col->GetDefaultFS(AmIFilterOrSort)) {
            bool set = false;
            for (classFSCriteria& c : m_col->Items)
                if (c.AmIFilterOrSort == AmIFilterOrSort && !set) {
                    c.Default = true;
                    set = true;
                }
            if (!set)
                m_oFS->Default = true;
        }
        m_oFS->Filter.SetEnabled(!chkFilterDisable);
        m_oFS->Sort.SetEnabled(!chkSortDisable);
        if (!bAddNew)
            for (int i = m_col->Items.Count() - 1; i >= 0; --i)
                if (m_col->Items.At(i).Name == m_oFS->Name && m_col->Items.At(i).AmIFilterOrSort == AmIFilterOrSort)
                    m_col->Items.RemoveAt(i);
        m_oFS->Name = name;
        const QString afterKey = classFSCriteria::Key(after, AmIFilterOrSort);
        if (!after.isEmpty() && after != name && m_col->Items.Contains(afterKey))
            m_col->Items.InsertAfter(m_oFS, m_oFS->Key(), afterKey);
        else
            m_col->Items.InsertAt(oldPos < 0 ? m_col->Items.Count() : oldPos, m_oFS, m_oFS->Key());
        FSCanceled = false;
        bCanceled = false;
        m_bDone = true;
        done(QDialog::Accepted);
    });
}

void frmFSCriteria::cmdCancel_Click()
{
    Step("cmdCancel_Click()", [&] {
        Trace(QStringLiteral("cmdCancel_Click"));
        if (!bAddNew && m_oFS)
            m_oFS->ReStoreVals();
        FSCanceled = true;
        bCanceled = true;
        m_bDone = true;
        done(QDialog::Rejected);
    });
}

void frmFSCriteria::reject()
{
    // Esc and the close box are Cancel.
    if (!m_bDone)
        cmdCancel_Click();
    else
        QDialog::reject();
}

void frmFSCriteria::done(int r)
{
    Step("Form_Unload()", [] { Trace(QStringLiteral("Unload")); });
    QDialog::done(r);
}

void frmFSCriteria::cmdClearFilter_Click()
{
    Step("cmdClearFilter_Click()", [&] {
        if (DialogService::Current().MsgBox(PtText("ID_FRM_FILTER_WANT_TO_REMOVE_ALL_SETTINGS"), Vb::vbQuestion | Vb::vbYesNo,
                                            AppInfo::ProgramTitle())
            != Vb::vbYes)
            return;
        COMutils::ComboSelectText(m_filterRows[0].cboLogical, classFilterNew::GetDefaultLogical());
        m_oFS->Filter.SetFilterInfoToDefault(0);
        PopulateControls();
        chkFilterDisable = false;
    });
}

void frmFSCriteria::cmdClearSort_Click()
{
    Step("cmdClearSort_Click()", [&] {
        if (DialogService::Current().MsgBox(PtText("ID_FRM_SORT_WANT_REMOVE_ALL_SETTINGS"), Vb::vbQuestion | Vb::vbYesNo,
                                            AppInfo::ProgramTitle())
            != Vb::vbYes)
            return;
        COMutils::ComboSelectText(m_sortRows[0].cboSortLogical, classSortNew::GetDefaultLogical());
        m_oFS->Sort.SetSortInfoToDefault(0);
        PopulateControlsSort();
        chkSortDisable = false;
    });
}
