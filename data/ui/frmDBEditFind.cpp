/*
 * Builds a modal find dialog by hand and turns its controls into a DBEditModel::FindQuery. The
 * constructor fills the controls from the last query, lays them out and connects the buttons. Both
 * find buttons end in Find, which packs the controls with Query and hands the result to the
 * callback given by the opener, so no searching is done here. The dialog stays open after a search
 * and shows only whether a record was found.
 */
#include "data/ui/frmDBEditFind.h"

#include "core/ui/CommonForm.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/PtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// headers and columns run in parallel: header i names model column columns[i]. Query depends on
// that order to turn a combo entry back into a model column.
frmDBEditFind::frmDBEditFind(const QStringList& headers, const QList<int>& columns, const DBEditModel::FindQuery& last,
                             std::function<bool(const DBEditModel::FindQuery&, bool)> find, QWidget* parent)
    : QDialog(parent), m_columns(columns), m_find(std::move(find))
{
    setObjectName(QStringLiteral("frmDBEditFind"));
    setModal(true);
    lblFind = new QLabel(QStringLiteral("Find &what:"), this);
    txtFind = new QLineEdit(last.sText, this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    lblFind->setBuddy(txtFind);
    lblColumn = new QLabel(PtText("ID_FRMADDLINK_String6"), this);
    cboColumn = new QComboBox(this);
    cboColumn->setObjectName(QStringLiteral("cboColumn"));
    cboColumn->addItem(QStringLiteral("(All columns)"));
    cboColumn->addItems(headers);
    // Entry 0 is "(All columns)", so positions shift by one. With columns {0, 2, 5} and a last
    // column of 5, indexOf gives 2 and entry 3 is chosen. A column that is no longer shown gives
    // -1, hence entry 0.
    cboColumn->setCurrentIndex(std::max(0, int(m_columns.indexOf(last.nColumn)) + 1));
    chkMatchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));
    chkMatchCase->setChecked(last.bMatchCase);
    chkWholeField = new QCheckBox(QStringLiteral("&Whole cell"), this);
    chkWholeField->setObjectName(QStringLiteral("chkWholeField"));
    chkWholeField->setChecked(last.bWholeField);
    cmdFindNext = new QPushButton(PtText("ID_FRM_DBEDIT_FIND_NEXT"), this);
    cmdFindNext->setObjectName(QStringLiteral("cmdFindNext"));
    cmdFindNext->setDefault(true);
    cmdFindPrev = new QPushButton(PtText("ID_FRM_DBEDIT_FIND_PREVIOUS"), this);
    cmdFindPrev->setObjectName(QStringLiteral("cmdFindPrev"));
    cmdFindPrev->setAutoDefault(false);
    cmdClose = new QPushButton(PtText("ID_BTN_CLOSE"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    lblResult = new QLabel(this);
    lblResult->setObjectName(QStringLiteral("lblResult"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblFind, 0, 0);
    grid->addWidget(txtFind, 0, 1);
    grid->addWidget(lblColumn, 1, 0);
    grid->addWidget(cboColumn, 1, 1);
    grid->addWidget(chkMatchCase, 2, 1);
    grid->addWidget(chkWholeField, 3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdFindNext);
    buttons->addWidget(cmdFindPrev);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblResult);

    connect(cmdFindNext, &QPushButton::clicked, this, [this] { Find(true); });
    connect(cmdFindPrev, &QPushButton::clicked, this, [this] { Find(false); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto enable = [this] {
        cmdFindNext->setEnabled(!txtFind->text().isEmpty());
        cmdFindPrev->setEnabled(!txtFind->text().isEmpty());
    };
    connect(txtFind, &QLineEdit::textChanged, this, enable);
    // The last text was set before textChanged was connected, so the buttons' first state needs
    // this direct call.
    enable();
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(PtText("ID_FRM_DBEDIT_FIND_RECORD")));
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    CommonForm::CenterForm(this);
    txtFind->selectAll();
}

DBEditModel::FindQuery frmDBEditFind::Query() const
{
    DBEditModel::FindQuery query;
    query.sText = txtFind->text();
    const int i = cboColumn->currentIndex() - 1;
    // Reverses the constructor's shift: entry 3 becomes index 2 of m_columns, while entry 0
    // becomes -1, which stands for every shown column.
    query.nColumn = i >= 0 && i < m_columns.size() ? m_columns[i] : -1;
    query.bMatchCase = chkMatchCase->isChecked();
    query.bWholeField = chkWholeField->isChecked();
    return query;
}

void frmDBEditFind::Find(bool bForward)
{
    // Find is public and can be called without the buttons, so it checks for empty text itself.
    if (txtFind->text().isEmpty())
        return;
    const bool found = m_find && m_find(Query(), bForward);
    // A hit clears the message left by an earlier miss. A missing callback also counts as not
    // found.
    lblResult->setText(found ? QString() : QStringLiteral("\"") + txtFind->text() + QStringLiteral("\" was not found."));
}
