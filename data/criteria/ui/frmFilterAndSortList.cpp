#include "data/criteria/ui/frmFilterAndSortList.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "data/criteria/ui/frmFSCriteria.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "text/PtText.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

int Px(double twips) { return qRound(ScreenMetrics::TwipsToPixelsX(twips)); }
int Py(double twips) { return qRound(ScreenMetrics::TwipsToPixelsY(twips)); }
int Tx(int px) { return qRound(ScreenMetrics::PixelsToTwipsX(px)); }
int Ty(int px) { return qRound(ScreenMetrics::PixelsToTwipsY(px)); }
using CommonForm::Place;

void Trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmFilterAndSortList::") + s);
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int width)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    Place(b, left, 4275, width, 315);
    return b;
}

QTreeWidget* MakeList(QWidget* parent, const char* name)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return l;
}

constexpr int kTagRole = Qt::UserRole;

}

frmFilterAndSortList::frmFilterAndSortList(classEDS& eds, QWidget* parent) : QDialog(parent), m_eds(eds), m_col(CriteriaOf(eds))
{
    setObjectName(QStringLiteral("frmFilterAndSortList"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(Px(9495), Py(4740));
    setMinimumSize(Px(9495), Py(4740));
    Trace(QStringLiteral("Form_Initialize"));
    fraInstruction = new QGroupBox(this);
    fraInstruction->setObjectName(QStringLiteral("fraInstruction"));
    Place(fraInstruction, 90, 45, 9285, 1095);
    txtInstruction = new QTextEdit(fraInstruction);
    txtInstruction->setObjectName(QStringLiteral("txtInstruction"));
    txtInstruction->setReadOnly(true);
    txtInstruction->setFrameShape(QFrame::NoFrame);
    txtInstruction->setStyleSheet(QStringLiteral("background: palette(button);"));
    Place(txtInstruction, 135, 225, 9060, 735);
    lblList = new QLabel(this);
    lblList->setObjectName(QStringLiteral("lblList"));
    lblList->move(Px(135), Py(1215));
    ListView1 = MakeList(this, "ListView1");
    Place(ListView1, 90, 1530, 6360, 2625);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    lblPreview = new QLabel(this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->move(Px(6615), Py(1215));
    ListView2 = MakeList(this, "ListView2");
    Place(ListView2, 6570, 1530, 2805, 2625);
    cmdHelp = MakeButton(this, "cmdHelp", 135, 1075);
    cmdAddList = MakeButton(this, "cmdAddList", 1350, 1075);
    cmdDeleteList = MakeButton(this, "cmdDeleteList", 2565, 1075);
    cmdEditList = MakeButton(this, "cmdEditList", 3780, 1075);
    cmdSetAsDefault = MakeButton(this, "cmdSetAsDefault", 4995, 2925);
    cmdClose = MakeButton(this, "cmdClose", 8325, 1075);
    cmdDeleteList->setEnabled(false);
    cmdEditList->setEnabled(false);

    mnuMyPopup = new QMenu(this);
    mnuMyPopup->setObjectName(QStringLiteral("mnuMyPopup"));
    mnuAddNew = mnuMyPopup->addAction(QString());
    mnuAddNew->setObjectName(QStringLiteral("mnuAddNew"));
    mnuMyPopup->addSeparator();
    mnuEdit = mnuMyPopup->addAction(QString());
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuDelete = mnuMyPopup->addAction(QString());
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    mnuMyPopup->addSeparator();
    mnuSetAsDefault = mnuMyPopup->addAction(QString());
    mnuSetAsDefault->setObjectName(QStringLiteral("mnuSetAsDefault"));
    mnuSetAsDefault->setCheckable(true);

    connect(cmdAddList, &QPushButton::clicked, this, &frmFilterAndSortList::cmdAddList_Click);
    connect(cmdEditList, &QPushButton::clicked, this, &frmFilterAndSortList::cmdEditList_Click);
    connect(cmdDeleteList, &QPushButton::clicked, this, &frmFilterAndSortList::cmdDeleteList_Click);
    connect(cmdSetAsDefault, &QPushButton::clicked, this, &frmFilterAndSortList::cmdSetAsDefault_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmFilterAndSortList::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        Trace(QStringLiteral("cmdHelp_Click"));
        Globals2::ShowHelpDlgID(AmIFilterOrSort == 1 ? 9 : 8);
    });
    connect(mnuAddNew, &QAction::triggered, this, [this] {
        Trace(QStringLiteral("mnuAddNew_Click"));
        cmdAddList_Click();
    });
    connect(mnuEdit, &QAction::triggered, this, [this] {
        Trace(QStringLiteral("mnuEdit_Click"));
        cmdEditList_Click();
    });
    connect(mnuDelete, &QAction::triggered, this, [this] {
        Trace(QStringLiteral("mnuDelete_Click"));
        cmdDeleteList_Click();
    });
    connect(mnuSetAsDefault, &QAction::triggered, this, &frmFilterAndSortList::cmdSetAsDefault_Click);
    // The buttons follow the current item, whoever changed it.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QString name = selectedName();
        if (!name.isEmpty() && !m_bFilling)
            ShowDataInListView2(name);
        EnableButtons();
    });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
        Trace(QStringLiteral("ListView1_DblClick"));
        cmdEditList_Click();
    });
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { showPopup(ListView1->viewport()->mapToGlobal(p)); });
    m_runEditor = [](frmFSCriteria& editor) { return editor.Show(); };
}

int frmFilterAndSortList::Show()
{
    Form_Load();
    return exec();
}

void frmFilterAndSortList::LoadMyResStrings()
{
    if (parentWidget())
        setWindowIcon(parentWidget()->window()->windowIcon());
    cmdHelp->setText(PtText("ID_BTN_HELP"));
    cmdClose->setText(PtText("ID_BTN_CLOSE"));
    cmdAddList->setText(PtText("ID_BTN_ADD"));
    cmdDeleteList->setText(PtText("ID_BTN_DELETE"));
    cmdEditList->setText(PtText("ID_MENU_EDIT") + QStringLiteral("..."));
    cmdSetAsDefault->setText(PtText("ID_FRMEDS_String39"));
    fraInstruction->setTitle(PtText("ID_FRMFILTERANDSORTLIST_String2"));
    if (AmIFilterOrSort == 1 || AmIFilterOrSort == 2) {
        const bool f = AmIFilterOrSort == 1;
        setWindowTitle(PtText(f ? "ID_FRMFILTERANDSORTLIST_String3" : "ID_FRMFILTERANDSORTLIST_String4"));
        lblList->setText(PtText(f ? "ID_FRMFILTERANDSORTLIST_String15" : "ID_FRMFILTERANDSORTLIST_String16"));
        txtInstruction->setPlainText(PtText(f ? "ID_FRMFILTERANDSORTLIST_String5" : "ID_FRMFILTERANDSORTLIST_String6"));
    }
    lblList->adjustSize();
    ListView1->setHeaderLabels({PtText("ID_FRM_PRINT1_NAME"), PtText("ID_FRMFILTERANDSORTLIST_String1"), PtText("ID_FRMEDS_String1")});
    ListView1->setColumnWidth(0, Px(6360 * 0.35));
    ListView1->setColumnWidth(1, Px(6360 * 0.15));
    ListView1->setColumnWidth(2, Px(6360 * 10));
}

void frmFilterAndSortList::Form_Load()
{
    CommonForm::CenterForm(this);
    LoadMyResStrings();
    m_bClosed = false;
    if (m_col) {
        m_col->SetupNoFilterAndNoSortCriteria();
        if (const classFSCriteria* d = m_col->GetDefaultFS(AmIFilterOrSort)) {
            m_sOrigDefaultName = d->Name;
            m_sOrigDefaultWhere = d->GetFilterSQL(2, m_eds, m_eds.displayNames());
            m_sOrigDefaultOrderBy = d->GetSortSQL(m_eds, m_eds.displayNames());
        }
    }
    m_lSelectedIndex = -1;
    LoadListView();
}

void frmFilterAndSortList::LoadListView()
{
    m_bFilling = true;
    ListView1->clear();
    if (!m_col)
        return;
    const QString builtIn = AmIFilterOrSort == 1 ? classFSCriteriaCol::NoFilterName() : classFSCriteriaCol::NoSortName();
    const bool filter = AmIFilterOrSort == 1;
    const QIcon icon = style()->standardIcon(filter ? QStyle::SP_FileDialogContentsView : QStyle::SP_ArrowDown);
    const QIcon defaultIcon = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const auto add = [&](const classFSCriteria& c) {
        auto* item = new QTreeWidgetItem(ListView1);
        item->setText(0, c.Name);
        item->setIcon(0, c.Default ? defaultIcon : icon);
        item->setData(0, kTagRole, c.Default ? QStringLiteral("Default") : QString());
        item->setText(1, c.Default ? QStringLiteral("Default") : QString());
        if (c.Name != builtIn)
            item->setText(2, filter ? c.GetFilterSQL(2, m_eds, m_eds.displayNames())
                                    : c.GetSortSQL(m_eds, m_eds.displayNames()));
    };
    for (const classFSCriteria& c : m_col->Items)
        if (c.AmIFilterOrSort == AmIFilterOrSort && c.Name != builtIn)
            add(c);
    for (const classFSCriteria& c : m_col->Items)
        if (c.AmIFilterOrSort == AmIFilterOrSort && c.Name == builtIn) {
            add(c);
            break;
        }
    if (m_lSelectedIndex <= ListView1->topLevelItemCount()) {
        if (m_lSelectedIndex < 1)
            for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
                if (ListView1->topLevelItem(i)->data(0, kTagRole).toString() == QLatin1String("Default")) {
                    m_lSelectedIndex = i + 1;
                    break;
                }
        m_bFilling = false;
        selectRow(m_lSelectedIndex - 1);
    }
    m_bFilling = false;
    EnableButtons();
}

void frmFilterAndSortList::selectRow(int index)
{
    // The list was just emptied, so the selection changes and the preview follows.
    QTreeWidgetItem* item = ListView1->topLevelItem(index);
    if (!item)
        return;
    ListView1->setCurrentItem(item);
    item->setSelected(true);
    ListView1->scrollToItem(item);
}

QString frmFilterAndSortList::selectedName() const
{
    const QList<QTreeWidgetItem*> sel = ListView1->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text(0);
}

void frmFilterAndSortList::EnableButtons()
{
    Trace(QStringLiteral("EnableButtons"));
    const QString name = selectedName();
    const bool any = !name.isEmpty();
    const bool builtIn = name == classFSCriteriaCol::NoFilterName() || name == classFSCriteriaCol::NoSortName();
    // Commands need a selected criterion; the built-in entries are neither edited nor deleted.
    cmdDeleteList->setEnabled(any && !builtIn);
    cmdEditList->setEnabled(any && !builtIn);
    cmdSetAsDefault->setEnabled(any && m_col && name != m_col->GetDefaultFSName(AmIFilterOrSort));
}

void frmFilterAndSortList::ShowDataInListView2(const QString& sName)
{
    lblPreview->setText(PtText("ID_FRMEDS_String3") + sName);
    lblPreview->adjustSize();
    if (!m_col)
        return;
    QString filterName = AmIFilterOrSort == 1 ? sName : m_col->GetDefaultFSName(1);
    QString sortName = AmIFilterOrSort == 1 ? m_col->GetDefaultFSName(2) : sName;
    ListView2->clear();
    ListView2->setColumnCount(0);
    if (m_eds.bDisableDataPreview) {
        QStringList headers;
        for (const clsSelectedFields& f : m_eds.SelectedFields)
            headers << m_eds.GetPrettyFieldName(f);
        ListView2->setColumnCount(static_cast<int>(headers.size()));
        ListView2->setHeaderLabels(headers);
        return;
    }
    const auto notReady = [this] {
        ListView2->setColumnCount(1);
        ListView2->setHeaderLabels({PtText("ID_FRMEDS_String105")});
        ListView2->setColumnWidth(0, ListView2->viewport()->width());
    };
    QString error;
    if (!m_eds.DataValidation(false, error)) {
        notReady();
        return;
    }
    const int32_t mode = m_col->ContainsPrompt(filterName) ? 1 : 0;
    if (!m_eds.Get_bIsDBOpen() && !m_eds.OpenDB(QString(m_eds.Get_sDataSource()))) {
        notReady();
        return;
    }
    const std::optional<classEDS::Statement> st = m_eds.BuildStatement(filterName, sortName, false, mode);
    if (!st) {
        notReady();
        return;
    }
    const std::shared_ptr<source::Recordset> rs = m_eds.Get_RS_BySQL(st->sql, st->params);
    if (!rs)
        return;
    QStringList headers;
    for (int i = 0; i < rs->FieldCount(); ++i) {
        const QString display = m_eds.GetTableAndFieldNameFromAlias(rs->ColumnAt(i).name);
        headers << (display.isEmpty() ? rs->ColumnAt(i).name : display);
    }
    ListView2->setColumnCount(static_cast<int>(headers.size()));
    ListView2->setHeaderLabels(headers);
    for (int i = 0; i < headers.size(); ++i)
        ListView2->setColumnWidth(i, Px(2000));
    if (rs->RecordCount() == 0) {
        new QTreeWidgetItem(ListView2);
        ListView2->setColumnWidth(0, ListView2->viewport()->width());
        return;
    }
    int n = 0;
    for (rs->MoveFirst(); !rs->Eof() && n < 200; rs->MoveNext(), ++n) {
        auto* item = new QTreeWidgetItem(ListView2);
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const QVariant& v = rs->Value(i);
            if (rs->ColumnAt(i).type != 11)
                item->setText(i, v.isNull() ? QString() : v.toString());
        }
    }
}

void frmFilterAndSortList::cmdAddList_Click()
{
    if (!m_col)
        return;
    frmFSCriteria editor(m_eds, this);
    editor.bAddNew = true;
    editor.SelectedFS = m_col->GetNewName(AmIFilterOrSort);
    editor.AmIFilterOrSort = AmIFilterOrSort;
    m_runEditor(editor);
    if (!editor.bCanceled && !editor.FSCanceled)
        m_eds.SetDirty(true);
    m_lSelectedIndex = 1;
    LoadListView();
}

void frmFilterAndSortList::cmdEditList_Click()
{
    if (!m_col || ListView1->topLevelItemCount() == 1)
        return;
    m_lSelectedIndex = 0;
    QString name;
    for (int i = 0; i + 1 < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->isSelected()) {
            name = ListView1->topLevelItem(i)->text(0);
            m_lSelectedIndex = i + 1;
            break;
        }
    if (m_lSelectedIndex == 0)
        return;
    frmFSCriteria editor(m_eds, this);
    editor.SelectedFS = name;
    editor.bAddNew = false;
    editor.AfterName = m_col->PredecessorName(name, AmIFilterOrSort);
    editor.AmIFilterOrSort = AmIFilterOrSort;
    m_runEditor(editor);
    if (editor.bCanceled)
        return;
    if (!editor.FSCanceled)
        m_eds.SetDirty(true);
    LoadListView();
}

void frmFilterAndSortList::cmdDeleteList_Click()
{
    const QString name = selectedName();
    if (!m_col || name.isEmpty())
        return;
    if (DialogService::Current().MsgBox(PtText("ID_FRMEDS_String8") + QStringLiteral("\r\n") + name,
                                        Vb::vbYesNo | Vb::vbQuestion, PtText("ID_FRMEDS_String9"))
        != Vb::vbYes)
        return;
    bool wasDefault = false;
    for (int i = m_col->Items.Count() - 1; i >= 0; --i) {
        const classFSCriteria& c = m_col->Items.At(i);
        if (c.Name == name && c.AmIFilterOrSort == AmIFilterOrSort) {
            wasDefault = c.Default;
            m_col->Items.RemoveAt(i);
            break;
        }
    }
    if (wasDefault)
        for (classFSCriteria& c : m_col->Items)
            if (c.AmIFilterOrSort == AmIFilterOrSort && !c.Default) {
                c.Default = true;
                break;
            }
    m_eds.SetDirty(true);
    LoadListView();
}

void frmFilterAndSortList::cmdSetAsDefault_Click()
{
    const QString name = selectedName();
    if (!m_col || name.isEmpty())
        return;
    if (m_col->ReSetDefaultFSCriteria(name, AmIFilterOrSort))
        m_eds.SetDirty(true);
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->text(0) == name) {
            m_lSelectedIndex = i + 1;
            break;
        }
    LoadListView();
}

void frmFilterAndSortList::showPopup(const QPoint& at)
{
    const QString name = selectedName();
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->isSelected())
            m_lSelectedIndex = i + 1;
    const int count = ListView1->topLevelItemCount();
    const bool last = count > 0 && ListView1->topLevelItem(count - 1)->isSelected();
    mnuEdit->setEnabled(!name.isEmpty() && !last);
    mnuDelete->setEnabled(!name.isEmpty() && !last);
    mnuEdit->setText(PtText("ID_FRMFILTERANDSORTLIST_String11"));
    mnuDelete->setText(PtText(last ? "ID_frmLabelWizard_Delete_NoAccelKey" : "ID_FRMFILTERANDSORTLIST_String12"));
    mnuSetAsDefault->setText(PtText("ID_FRMFILTERANDSORTLIST_String10"));
    const bool isDefault = m_col && !name.isEmpty() && name == m_col->GetDefaultFSName(AmIFilterOrSort);
    mnuSetAsDefault->setEnabled(!name.isEmpty() && !isDefault);
    mnuSetAsDefault->setChecked(isDefault);
    mnuAddNew->setText(PtText(AmIFilterOrSort == 1 ? "ID_FRMFILTERANDSORTLIST_String13" : "ID_FRMFILTERANDSORTLIST_String14"));
    mnuMyPopup->popup(at);
}

void frmFilterAndSortList::cmdClose_Click()
{
    Trace(QStringLiteral("cmdClose_Click"));
    done(QDialog::Accepted);
}

void frmFilterAndSortList::done(int r)
{
    // Every way of closing tells the opener whether the default changed.
    if (!m_bClosed && m_col) {
        m_bClosed = true;
        const classFSCriteria* d = m_col->GetDefaultFS(AmIFilterOrSort);
        if (!d)
            m_bDefaultChanged = true;
        else if (d->Name != m_sOrigDefaultName)
            m_bDefaultChanged = true;
        else if (AmIFilterOrSort == 1)
            m_bDefaultChanged = d->GetFilterSQL(2, m_eds, m_eds.displayNames()) != m_sOrigDefaultWhere;
        else
            m_bDefaultChanged = d->GetSortSQL(m_eds, m_eds.displayNames()) != m_sOrigDefaultOrderBy;
    }
    QDialog::done(r);
}

void frmFilterAndSortList::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (g_bTraceOn)
        Trace(QStringLiteral("Form_Resize"));
    const int W = Tx(width());
    const int H = Ty(height());
    const auto setW = [](QWidget* w, int tw) { w->resize(Px(tw), w->height()); };
    setW(fraInstruction, W - 80 - Tx(fraInstruction->x()));
    setW(txtInstruction, Tx(fraInstruction->width()) - 80 - Tx(txtInstruction->x()));
    if ((Tx(cmdSetAsDefault->x()) + Tx(cmdSetAsDefault->width())) * 2 + 100 < W) {
        setW(ListView1, W / 2 - 50);
        ListView2->move(Px(Tx(ListView1->x()) + Tx(ListView1->width()) + 100), ListView2->y());
        lblPreview->move(ListView2->x(), lblPreview->y());
    }
    if (W - Tx(ListView2->x()) - 80 < 2805) {
        setW(ListView2, 2805);
        setW(ListView1, W - 2805 - 260);
        ListView2->move(Px(Tx(ListView1->x()) + Tx(ListView1->width()) + 100), ListView2->y());
        lblPreview->move(ListView2->x(), lblPreview->y());
    } else {
        setW(ListView2, W - Tx(ListView2->x()) - 80);
    }
    cmdClose->move(Px(W - Tx(cmdClose->width()) - 80), Py(H - Ty(cmdClose->height()) - 80));
    for (QPushButton* b : {cmdHelp, cmdAddList, cmdDeleteList, cmdEditList, cmdSetAsDefault})
        b->move(b->x(), cmdClose->y());
    const int h = Ty(cmdClose->y()) - 80 - Ty(ListView1->y());
    if (h > 0)
        ListView1->resize(ListView1->width(), Py(h));
    ListView2->resize(ListView2->width(), ListView1->height());
}
