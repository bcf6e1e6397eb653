// frmEDS: the Columns page (tree of the chosen tables' columns, the chosen columns).
#include "data/ui/frmEDS.h"

#include "core/COMDB.h"
#include "data/classEDS.h"
#include "data/ui/frmEDS_common.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

using namespace frmEDSCommon;

namespace {
const QString kImgTable = QStringLiteral("imgTable");
const QString kImgCheck = QStringLiteral("imgCheck");
const QString kImgUncheck = QStringLiteral("imgUncheck");

// The 16 by 16 pictures of the tree by their keys: a table symbol, a framed box with a tick, an
// empty framed box.
QIcon ImageList2(const QString& key)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    if (key == kImgTable) {
        p.setPen(Qt::darkGray);
        p.setBrush(QColor(255, 255, 220));
        p.drawRect(1, 2, 13, 11);
        p.fillRect(2, 3, 12, 3, QColor(0, 0, 156));
        p.drawLine(1, 9, 14, 9);
        p.drawLine(7, 6, 7, 13);
        return QIcon(pm);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(2, 2, 11, 11);
    if (key == kImgCheck) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(4, 8, 7, 11);
        p.drawLine(7, 11, 12, 4);
    }
    return QIcon(pm);
}

void SetPicture(QTreeWidgetItem* node, const QString& key)
{
    node->setData(0, frmEDS::kNodePictureRole, key);
    node->setIcon(0, ImageList2(key));
}
}

void frmEDS::buildColumns(QFrame* f)
{
    lblContent51 = MakeLabel(f, "lblContent51");
    Place(lblContent51, 135, 45, 3795, 285);
    TreeView1 = new QTreeWidget(f);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    Place(TreeView1, 135, 315, 3885, 2625);
    lblContent51->setBuddy(TreeView1);
    lblContent52 = MakeLabel(f, "lblContent52");
    Place(lblContent52, 4185, 45, 2850, 285);
    lstSelectedFields = new QTreeWidget(f);
    lstSelectedFields->setObjectName(QStringLiteral("lstSelectedFields"));
    lstSelectedFields->setRootIsDecorated(false);
    lstSelectedFields->setHeaderHidden(true);
    lstSelectedFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstSelectedFields->setContextMenuPolicy(Qt::CustomContextMenu);
    Place(lstSelectedFields, 4140, 315, 2940, 2625);
    lblContent52->setBuddy(lstSelectedFields);
    const auto button = [f](const char* name, int left, int width) {
        auto* b = new QPushButton(f);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        Place(b, left, 3105, width, 315);
        return b;
    };
    cmdSelectAll = button("cmdSelectAll", 135, 1680);
    cmdRemove = button("cmdRemove", 4080, 1440);
    cmdRemoveAll = button("cmdRemoveAll", 5640, 1440);
    mnuMyPopup1 = new QMenu(this);
    mnuMyPopup1->setObjectName(QStringLiteral("mnuMyPopup1"));
    mnuSelectAllChildColumns = mnuMyPopup1->addAction(QString());
    mnuSelectAllChildColumns->setObjectName(QStringLiteral("mnuSelectAllChildColumns"));
    mnuRemoveAllChildColumns = mnuMyPopup1->addAction(QString());
    mnuRemoveAllChildColumns->setObjectName(QStringLiteral("mnuRemoveAllChildColumns"));
    mnuMyPopup2 = new QMenu(this);
    mnuMyPopup2->setObjectName(QStringLiteral("mnuMyPopup2"));
    mnuRemoveMe = mnuMyPopup2->addAction(QString());
    mnuRemoveMe->setObjectName(QStringLiteral("mnuRemoveMe"));
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView1->installEventFilter(this);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { TreeView1_NodeClick(n); });
    connect(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* n = TreeView1->itemAt(at);
        if (n && !n->parent()) {
            TreeView1->setCurrentItem(n);
            mnuMyPopup1->popup(TreeView1->viewport()->mapToGlobal(at));
        }
    });
    connect(lstSelectedFields, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        mnuRemoveMe->setEnabled(lstSelectedFields->topLevelItemCount() > 0);
        mnuMyPopup2->popup(lstSelectedFields->viewport()->mapToGlobal(at));
    });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(mnuRemoveMe, &QAction::triggered, this, [this] { cmdRemove_Click(); });
    connect(cmdRemoveAll, &QPushButton::clicked, this, [this] { cmdRemoveAll_Click(); });
    connect(mnuSelectAllChildColumns, &QAction::triggered, this, [this] { mnuSelectAllChildColumns_Click(); });
    connect(mnuRemoveAllChildColumns, &QAction::triggered, this, [this] { mnuRemoveAllChildColumns_Click(); });
}

bool frmEDS::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Picture4 && (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)) {
        for (QLabel* l : lblSummary) {
            QFont font = l->font();
            font.setUnderline(false);
            l->setFont(font);
        }
    }
    if (watched == TreeView1) {
        if (e->type() == QEvent::KeyPress) {
            m_bKeyHeld = true;
        } else if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->isAutoRepeat())
                return false;
            m_bKeyHeld = false;
            if (k->key() == Qt::Key_Space) {
                QTreeWidgetItem* n = TreeView1->currentItem();
                if (!n)
                    return true;
                if (m_eds.ItemHasForbiddenThings(n->text(0))) {
                    n->setSelected(false);
                    return true;
                }
                m_eds.SetDirty(true);
                if (n->parent())
                    ToggleColumn(n);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool frmEDS::ColumnChecked(const QTreeWidgetItem* node) const
{
    return node && node->data(0, kNodePictureRole).toString() == kImgCheck;
}

void frmEDS::setColumnChecked(QTreeWidgetItem* node, bool bChecked) { SetPicture(node, bChecked ? kImgCheck : kImgUncheck); }

QList<QTreeWidgetItem*> frmEDS::columnNodes() const
{
    QList<QTreeWidgetItem*> out;
    for (int t = 0; t < TreeView1->topLevelItemCount(); ++t) {
        QTreeWidgetItem* table = TreeView1->topLevelItem(t);
        for (int c = 0; c < table->childCount(); ++c)
            out << table->child(c);
    }
    return out;
}

void frmEDS::LoadTreeView()
{
    TreeView1->clear();
    if (m_eds.DBTables.IsEmpty())
        return;
    // A table list that could not be loaded leaves the chosen columns as they are.
    if (lstRecordSource->topLevelItemCount() == 0)
        return;
    for (int i = 0; i < lstRecordSource->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lstRecordSource->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        auto* table = new QTreeWidgetItem(TreeView1, {row->text(0)});
        SetPicture(table, kImgTable);
        table->setExpanded(true);
        QStringList names = m_eds.GetTableFields(row->text(0));
        if (!names.isEmpty() && names.first().isEmpty())
            names.removeFirst();
        for (const QString& c : names) {
            auto* node = new QTreeWidgetItem(table, {c});
            setColumnChecked(node, false);
        }
    }
    const auto tableText = [this](const QString& stored) {
        // Text sources store the table with "#"; the tree names it as the list does.
        for (int t = 0; t < TreeView1->topLevelItemCount(); ++t) {
            const QString text = TreeView1->topLevelItem(t)->text(0);
            if (text == stored || rowTableName(TreeView1->topLevelItem(t)) == stored)
                return TreeView1->topLevelItem(t);
        }
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    QList<clsSelectedFields> held;
    for (const clsSelectedFields& f : m_eds.SelectedFields) {
        bool found = false;
        if (QTreeWidgetItem* table = tableText(f.TableName))
            for (int c = 0; c < table->childCount() && !found; ++c)
                found = table->child(c)->text(0) == f.FieldName;
        if (found) {
            held << f;
            continue;
        }
        if (TreeView1->topLevelItemCount() == 1) {
            QTreeWidgetItem* table = TreeView1->topLevelItem(0);
            for (int c = 0; c < table->childCount(); ++c)
                if (table->child(c)->text(0) == f.FieldName) {
                    clsSelectedFields moved = f;
                    moved.TableName = rowTableName(table);
                    held << moved;
                    break;
                }
        }
    }
    m_eds.SelectedFields.Clear();
    for (const clsSelectedFields& f : held)
        m_eds.AddASelectedField(f.TableName, f.FieldName);
    for (const clsSelectedFields& f : m_eds.SelectedFields)
        if (QTreeWidgetItem* table = tableText(f.TableName))
            for (int c = 0; c < table->childCount(); ++c)
                if (table->child(c)->text(0) == f.FieldName) {
                    setColumnChecked(table->child(c), true);
                    break;
                }
    m_eds.bCheckField = false;
}

void frmEDS::FillSelectedFieldsListbox()
{
    // Without a tree (the table list failed to load) the chosen columns stay.
    if (TreeView1->topLevelItemCount() > 0 || m_eds.DBTables.IsEmpty()) {
        m_eds.SelectedFields.Clear();
        lstSelectedFields->clear();
        for (QTreeWidgetItem* node : columnNodes()) {
            if (!ColumnChecked(node))
                continue;
            const QString table = rowTableName(node->parent());
            new QTreeWidgetItem(lstSelectedFields, {m_eds.GetPrettyFieldName2(table, node->text(0))});
            m_eds.AddASelectedField(table, node->text(0));
        }
    } else if (lstSelectedFields->topLevelItemCount() == 0) {
        for (const clsSelectedFields& f : m_eds.SelectedFields)
            new QTreeWidgetItem(lstSelectedFields, {m_eds.GetPrettyFieldName(f)});
    }
    const bool any = lstSelectedFields->topLevelItemCount() > 0;
    cmdRemove->setEnabled(any);
    cmdRemoveAll->setEnabled(any);
    mnuRemoveMe->setEnabled(any);
}

void frmEDS::ToggleColumn(QTreeWidgetItem* node)
{
    setColumnChecked(node, !ColumnChecked(node));
    FillSelectedFieldsListbox();
}

void frmEDS::TreeView1_NodeClick(QTreeWidgetItem* node)
{
    if (m_bKeyHeld || !node)
        return;
    try {
        m_eds.SetDirty(true);
        if (!node->parent())
            return;
        if (m_eds.ItemHasForbiddenThings(node->text(0)))
            return;
        ToggleColumn(node);
    } catch (...) {
        ReportError("TreeView1_NodeClick");
    }
}

void frmEDS::cmdSelectAll_Click()
{
    try {
        for (int t = 0; t < TreeView1->topLevelItemCount(); ++t) {
            QTreeWidgetItem* table = TreeView1->topLevelItem(t);
            m_eds.ItemHasForbiddenThings(table->text(0));
            for (int c = 0; c < table->childCount(); ++c)
                if (!m_eds.ItemHasForbiddenThings(table->child(c)->text(0)))
                    setColumnChecked(table->child(c), true);
        }
        FillSelectedFieldsListbox();
        m_eds.SetDirty(true);
    } catch (...) {
        ReportError("cmdSelectAll_Click");
    }
}

void frmEDS::cmdRemove_Click()
{
    try {
        const QList<QTreeWidgetItem*> rows = lstSelectedFields->selectedItems();
        if (rows.isEmpty())
            return;
        // A row is the pretty name of its column: the column node that gives the same text goes.
        for (const QTreeWidgetItem* row : rows)
            for (QTreeWidgetItem* node : columnNodes())
                if (ColumnChecked(node)
                    && m_eds.GetPrettyFieldName2(rowTableName(node->parent()), node->text(0)) == row->text(0)) {
                    setColumnChecked(node, false);
                    break;
                }
        FillSelectedFieldsListbox();
        m_eds.SetDirty(true);
    } catch (...) {
        ReportError("cmdRemove_Click");
    }
}

void frmEDS::cmdRemoveAll_Click()
{
    if (DialogService::Current().MsgBox(PtText("ID_FRMEDS_String108"), Vb::vbQuestion | Vb::vbYesNo,
                                        PtText("ID_FRMEDS_Missed_22"))
        != Vb::vbYes)
        return;
    for (QTreeWidgetItem* node : columnNodes())
        setColumnChecked(node, false);
    FillSelectedFieldsListbox();
    m_eds.SetDirty(true);
}

void frmEDS::mnuSelectAllChildColumns_Click()
{
    QTreeWidgetItem* table = TreeView1->currentItem();
    if (!table || table->parent())
        return;
    // Forbidden names cannot be chosen here either.
    for (int c = 0; c < table->childCount(); ++c)
        if (!m_eds.ItemHasForbiddenThings(table->child(c)->text(0)))
            setColumnChecked(table->child(c), true);
    FillSelectedFieldsListbox();
    m_eds.SetDirty(true);
}

void frmEDS::mnuRemoveAllChildColumns_Click()
{
    QTreeWidgetItem* table = TreeView1->currentItem();
    if (!table || table->parent())
        return;
    for (int c = 0; c < table->childCount(); ++c)
        setColumnChecked(table->child(c), false);
    FillSelectedFieldsListbox();
    m_eds.SetDirty(true);
}
