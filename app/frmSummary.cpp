/*
 * Shows a generated text in a read-only box and copies it to the clipboard. The text comes from
 * m_builder: the constructor calls Refresh with details on, and clicks on chkDetails call it
 * again. Refresh keeps the result in m_summary, which the copy button uses instead of the box's
 * content.
 */
#include "app/frmSummary.h"

#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "model/classLabel.h"
#include "print/modVeltraneCommon_sts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kHelpContext = 22;

template <class F>
void guarded(const char* sProc, F&& f)
{
    classTrace::Guarded(QStringLiteral("frmSummary::") + QString::fromLatin1(sProc), f);
}

// An ID of zero or less counts as no label, which the caller gets as null.
classLabel* currentLabel() { return CurrentDocument::ID() > 0 ? CurrentDocument::Label() : nullptr; }
}

QString frmSummary::CurrentSummary(bool bDetails)
{
    classLabel* label = currentLabel();
    classLabel none;
    // The blank local stands in for a missing label, so the call has an object in both cases; it
    // lives until the text is returned.
    return (label ? label : &none)->GetGlobalSummary(bDetails, true);
}

// An empty builder is replaced by CurrentSummary, so Refresh can call m_builder without testing
// it.
frmSummary::frmSummary(QWidget* parent, Builder builder)
    : QDialog(parent), m_builder(builder ? std::move(builder) : Builder(&frmSummary::CurrentSummary))
{
    setObjectName(QStringLiteral("frmSummary"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kHelpContext);
    if (QWidget* main = QApplication::activeWindow())
        setWindowIcon(main->windowIcon());

    txtSum = new QPlainTextEdit(this);
    txtSum->setObjectName(QStringLiteral("txtSum"));
    txtSum->setReadOnly(true);   // selectable and scrollable, never changed
    txtSum->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSum->setFrameShape(QFrame::NoFrame);
    txtSum->setBackgroundRole(QPalette::Window);
    txtSum->viewport()->setBackgroundRole(QPalette::Window);
    txtSum->setFont(QFont(QStringLiteral("Monospace")));
    txtSum->setMinimumSize(640, 420);
    chkDetails = new QCheckBox(QStringLiteral("&Details"), this);
    chkDetails->setObjectName(QStringLiteral("chkDetails"));
    cmdCopy = new QPushButton(QStringLiteral("C&opy to Clipboard"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    // clicked reports user clicks, not setChecked, so ticking the box during loading doesn't build
    // the summary a second time.
    connect(chkDetails, &QCheckBox::clicked, this, [this] { chkDetails_Click(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkDetails);
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    auto* top = new QVBoxLayout(this);
    top->addWidget(txtSum);
    top->addLayout(buttons);

    guarded("Form_Load()", [&] {
        setWindowTitle(modVeltraneCommon::ModalDlgTitle(QStringLiteral("Summary")));
        chkDetails->setChecked(true);
        Refresh(true);
        CommonForm::CenterForm(this);
    });
}

void frmSummary::Refresh(bool bDetails)
{
    // If the builder throws, the assignment is skipped: the old text stays, both in the box and
    // for the copy.
    m_summary = m_builder(bDetails);
    txtSum->setPlainText(m_summary);
}

void frmSummary::chkDetails_Click()
{
    guarded("chkDetails_Click()", [&] { Refresh(chkDetails->isChecked()); });
}

void frmSummary::cmdCopy_Click()
{
    guarded("cmdCopy_Click()", [&] {
        QClipboard* clip = QGuiApplication::clipboard();
        clip->clear();
        // The builder's own text, not the box's, which would return line ends as plain line feeds.
        clip->setText(m_summary);
    });
}
