/*
 * Lets the user pick a mask from a list of patterns and edit it before it is handed back. The
 * opener sets nBcSym, and sFile if another file is wanted, then calls Form_Load to read the
 * patterns and fill the list. Row i of List1 is m_asPatterns[i]; moving to a row copies its format
 * and mask into the fields. The result is in sMask once the dialog has closed.
 */
#include "design/ui/frmBCmaskPattern.h"

#include "core/ui/CommonForm.h"
#include "text/classPtResource.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmBCmaskPattern::frmBCmaskPattern(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBCmaskPattern"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* g = new QGridLayout(this);
    auto label = [this](const char* n) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(n));
        return l;
    };
    lblAI = label("lblAI");
    lblDescription = label("lblDescription");
    lblFormat = label("lblFormat");
    lblFormatV = label("lblFormatV");
    lblFormatV->setFrameShape(QFrame::Box);
    lblMask = label("lblMask");
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    txtMask = new QLineEdit(this);
    txtMask->setObjectName(QStringLiteral("txtMask"));
    cmdSelect = new QPushButton(this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    g->addWidget(lblAI, 0, 0);
    g->addWidget(lblDescription, 0, 1);
    g->addWidget(List1, 1, 0, 1, 3);
    g->addWidget(lblFormat, 2, 0);
    g->addWidget(lblFormatV, 2, 1, 1, 2);
    g->addWidget(lblMask, 3, 0);
    g->addWidget(txtMask, 3, 1, 1, 2);
    g->addWidget(cmdSelect, 4, 1);
    g->addWidget(cmdCancel, 4, 2);

    // This follows the arrow keys as well as the mouse. A double click on the row that is already
    // current does not fire it, so a mask edited by hand is kept and returned.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmBCmaskPattern::Form_Load()
{
    const classPtResource& R = g_objPtResource;
    setWindowTitle(R.ID_frmBCmaskPattern6_String1());
    lblAI->setText(R.ID_frmBCmaskPattern6_String6());
    lblDescription->setText(R.ID_frmBCmaskPattern6_String7());
    lblFormat->setText(R.ID_frmBCmaskPattern6_String4());
    lblMask->setText(R.ID_frmBCmaskPattern6_String5());
    cmdSelect->setText(R.ID_frmBCmaskPattern6_String2());
    cmdCancel->setText(R.ID_frmBCmaskPattern6_String3());
    m_asPatterns = BCmaskPatterns::ReadSection(sFile.isEmpty() ? BCmaskPatterns::FilePath() : sFile, nBcSym);
    m_nPatternCount = int(m_asPatterns.size());
    List1->clear();
    for (const BCmaskPatterns::Pattern& p : std::as_const(m_asPatterns))
        List1->addItem(p.sAI + u'\t' + p.sDescription);
    // Selecting the first row runs List1_Click, which fills the format and mask fields. That
    // handler tests the row against m_nPatternCount, so the count has to be set before this point.
    if (m_nPatternCount > 0)
        List1->setCurrentRow(0);
    adjustSize();
    CommonForm::CenterForm(this);
}

void frmBCmaskPattern::List1_Click()
{
    const int i = List1->currentRow();
    // The row is -1 while none is current, for example after the list is cleared; the fields then
    // keep their text.
    if (i < 0 || i >= m_nPatternCount)
        return;
    lblFormatV->setText(m_asPatterns[i].sFormat);
    txtMask->setText(m_asPatterns[i].sMask);
}

void frmBCmaskPattern::cmdSelect_Click()
{
    // The text comes from the edit field rather than from the pattern, so the user's changes are
    // included.
    sMask = txtMask->text();
    accept();
}

void frmBCmaskPattern::reject()
{
    // Cancel, Esc and the close box give no mask.
    sMask.clear();
    QDialog::reject();
}
