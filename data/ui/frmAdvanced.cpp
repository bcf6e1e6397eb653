/*
 * Edits the ODBC bracket option and the bracket characters directly in the shared data source:
 * radio clicks and text changes are written at once. The constructor keeps the starting values for
 * comparison and for undoing. OK and the close box go through finish, which marks the description
 * as changed if a value differs. Cancel and Esc go through cmdCancel_Click, which writes the
 * starting values back.
 */
#include "data/ui/frmAdvanced.h"

#include "core/Globals2.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "text/classPtResource.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

frmAdvanced::frmAdvanced(classEDS& eds, QWidget* parent) : QDialog(parent), m_eds(eds)
{
    setObjectName(QStringLiteral("frmAdvanced"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FraODBCOptions = new QGroupBox(this);
    FraODBCOptions->setObjectName(QStringLiteral("FraODBCOptions"));
    auto* box = new QVBoxLayout(FraODBCOptions);
    for (int i = 0; i < 3; ++i) {
        optODBC[i] = new QRadioButton(FraODBCOptions);
        optODBC[i]->setObjectName(QStringLiteral("optODBC(%1)").arg(i));
        box->addWidget(optODBC[i]);
        connect(optODBC[i], &QRadioButton::clicked, this, [this, i] { optODBC_Click(i); });
    }
    txtODBCCharacters = new QLineEdit(FraODBCOptions);
    txtODBCCharacters->setObjectName(QStringLiteral("txtODBCCharacters"));
    txtODBCCharacters->setMaxLength(50);
    CommonForm::SelectAllOnFocus(txtODBCCharacters);
    auto* indent = new QHBoxLayout;
    indent->addSpacing(24);
    indent->addWidget(txtODBCCharacters);
    box->addLayout(indent);
    cmdHelp = new QPushButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdHelp, cmdOk, cmdCancel})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FraODBCOptions);
    layout->addLayout(buttons);

    connect(txtODBCCharacters, &QLineEdit::textChanged, this,
            [this](const QString& s) { m_eds.sODBCBracketCharacters = s; });
    connect(cmdOk, &QPushButton::clicked, this, [this] { finish(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { Globals2::ShowHelpDlgID(5); });

    // Must run before sizeHint is read, since the hint depends on the texts. A hint of 450 x 200
    // then gives a dialog of 450 x 227.
    LoadMyResStrings();
    // 6105 x 3405 twips, or wider where the options' texts need it.
    const QSize need = sizeHint();
    setFixedSize(std::max(407, need.width()), std::max(227, need.height()));
    CommonForm::SetHelpContext(this, 5);
    CommonForm::CenterForm(this);
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    // Taken before the controls are filled, because setText and optODBC_Click below already write
    // to m_eds. With a stored option of 7, m_nOrigOption keeps 7 while m_eds gets 0, so Cancel
    // brings back 7 and OK counts as a change.
    m_sOrigCharacters = m_eds.sODBCBracketCharacters;
    m_nOrigOption = m_eds.nODBCBracketOption;
    txtODBCCharacters->setText(m_eds.sODBCBracketCharacters);
    // A stored value outside the three options shows as the first.
    const int option = m_nOrigOption >= 0 && m_nOrigOption <= 2 ? m_nOrigOption : 0;
    optODBC[option]->setChecked(true);
    // setChecked does not send clicked, so the text box state and the stored option are set by
    // this call.
    optODBC_Click(option);
}

void frmAdvanced::ShowODBCOptions(classEDS& eds, QWidget* parent)
{
    frmAdvanced dlg(eds, parent);
    dlg.exec();
}

void frmAdvanced::LoadMyResStrings()
{
    const classPtResource& r = g_objPtResource;
    setWindowTitle(r.Text("ID_FRMADVANCED_String1"));
    FraODBCOptions->setTitle(r.Text("ID_FRMEDS_String125"));
    optODBC[0]->setText(r.Text("ID_FRMEDS_String128"));
    optODBC[1]->setText(r.Text("ID_FRMEDS_String129"));
    optODBC[2]->setText(r.Text("ID_FRMEDS_String130"));
    cmdHelp->setText(r.Text("ID_BTN_HELP"));
    cmdOk->setText(r.Text("ID_BTN_OK"));
    cmdCancel->setText(r.Text("ID_BTN_CANCEL"));
}

// The characters can be edited only with the third option. Choosing another one disables the box
// but keeps its text.
void frmAdvanced::optODBC_Click(int nIndex)
{
    txtODBCCharacters->setEnabled(nIndex == 2);
    m_eds.nODBCBracketOption = nIndex;
}

// Compares with the starting values instead of tracking edits, so a change that was taken back
// does not mark the description.
void frmAdvanced::finish()
{
    // The settings are saved with the description: a change marks it changed.
    if (m_eds.nODBCBracketOption != m_nOrigOption || m_eds.sODBCBracketCharacters != m_sOrigCharacters)
        m_eds.SetDirty(true);
    accept();
}

void frmAdvanced::cmdCancel_Click()
{
    m_bCanceled = true;
    m_eds.sODBCBracketCharacters = m_sOrigCharacters;
    m_eds.nODBCBracketOption = m_nOrigOption;
    // Calls the base version by name, because this class's own reject leads back here and would
    // recurse without end.
    QDialog::reject();
}

void frmAdvanced::reject() { cmdCancel_Click(); }

// The base handler is not called, since it would run reject and so undo the edits. The test on
// m_bCanceled and visibility keeps finish from running for a dialog that was already cancelled or
// hidden.
void frmAdvanced::closeEvent(QCloseEvent* e)
{
    // QDialog would reject; the close box keeps the edits.
    if (!m_bCanceled && isVisible())
        finish();
    e->accept();
}
