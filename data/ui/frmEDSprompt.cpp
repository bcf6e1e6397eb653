/*
 * Asks the user for a filter value in a modal dialog and returns the answer as a string. Install
 * registers a WindowPrompt with FilterPrompts(); its PromptValue builds a fresh dialog per call,
 * sets table, field and SQL, and runs it. Form_Load then fills the list through EDSPromptModel.
 * The buttons, Escape and the close box set PromptValue before the dialog closes, either to
 * EDSPromptModel::Answer's result or to the ignore marker, and m_bAnswered records that this has
 * happened.
 */
#include "data/ui/frmEDSprompt.h"

#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/DataWindowService.h"
#include "data/criteria/FilterPrompt.h"
#include "data/criteria/classFilterNew.h"
#include "platform/ScreenMetrics.h"
#include "text/classPtResource.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace {
int px(double twips) { return static_cast<int>(ScreenMetrics::TwipsToPixelsX(twips) + 0.5); }

class WindowPrompt : public IFilterPrompt {
public:
    explicit WindowPrompt(QWidget* parent) : m_parent(parent) {}
    QString PromptValue(const QString& sTableName, const QString& sFieldName, const QString& sSelectSQL) override
    {
        frmEDSprompt dlg(m_parent);
        dlg.TableName = sTableName;
        dlg.FieldName = sFieldName;
        dlg.SelectSQL = sSelectSQL;
        dlg.Run(CurrentDocument::EDS());
        return dlg.PromptValue;
    }

private:
    // Turns null when the parent window is destroyed, so a later prompt opens without a parent
    // instead of using a dead pointer.
    QPointer<QWidget> m_parent;
};
std::unique_ptr<WindowPrompt> s_prompt;
}

frmEDSprompt::frmEDSprompt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEDSprompt"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The buttons end at 2,130 twips; below them the margin the text has above (270).
    setFixedSize(px(5280), px(1755 + 375 + 270));
    lblEDSPrompt = new QLabel(this);
    lblEDSPrompt->setObjectName(QStringLiteral("lblEDSPrompt"));
    lblEDSPrompt->setWordWrap(true);
    lblEDSPrompt->setGeometry(px(630), px(270), px(4020), px(510));
    cboPromptValue = new QComboBox(this);
    cboPromptValue->setObjectName(QStringLiteral("cboPromptValue"));
    // Must come before the returnPressed connection below, because a combo has a line edit only
    // while it is editable.
    CommonForm::SetTypedEntry(cboPromptValue);
    cboPromptValue->setGeometry(px(630), px(855), px(4065), px(315) + 4);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(px(585), px(1755), px(1140), px(375));
    cmdIgnore = new QPushButton(this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    cmdIgnore->setGeometry(px(2025), px(1755), px(1140), px(375));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(px(3510), px(1755), px(1140), px(375));
    // No button is the default one: Enter in the list answers through OK.
    for (QPushButton* b : {cmdClose, cmdIgnore, cmdCancel}) {
        // Buttons in a QDialog start as auto-default, and Enter could press one besides answering
        // through returnPressed.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(cmdClose, &QPushButton::clicked, this, &frmEDSprompt::cmdClose_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmEDSprompt::cmdIgnore_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEDSprompt::cmdCancel_Click);
    connect(cboPromptValue->lineEdit(), &QLineEdit::returnPressed, this, &frmEDSprompt::cmdClose_Click);
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
}

void frmEDSprompt::LoadMyResStrings()
{
    const classPtResource& r = g_objPtResource;
    setWindowTitle(r.Text("ID_FRMEDSPROMPT6_String1"));
    cmdClose->setText(r.Text("ID_FRMEDSPROMPT6_String2"));
    cmdIgnore->setText(r.Text("ID_FRMEDSPROMPT6_String4"));
    cmdCancel->setText(r.Text("ID_FRMEDSPROMPT6_String5"));
    cmdIgnore->setToolTip(r.Text("ID_FRMEDSPROMPT6_String6"));
    cmdCancel->setToolTip(r.Text("ID_FRMEDSPROMPT6_String7"));
    // Table and field are part of the text, for example Orders.City, so they must be set before
    // Run.
    lblEDSPrompt->setText(r.Text("ID_FRMEDSPROMPT6_String3") + TableName + QLatin1Char('.') + FieldName);
}

void frmEDSprompt::Form_Load(classEDS* eds)
{
    m_bAnswered = false;
    LoadMyResStrings();
    m_entries.clear();
    try {
        // Without a description, or after a failed read, the list holds just the empty entry and
        // the prompt still works.
        if (eds)
            m_entries = EDSPromptModel::Values(*eds, TableName, FieldName, SelectSQL);
    } catch (...) {
        // The user can still type a value.
        classTrace::Current().SysError(QStringLiteral("frmEDSprompt::Form_Load()"), TraceErr::FromCurrentException(), false);
        m_entries.clear();
    }
    // The list is kept sorted; the empty first entry starts the edit field empty.
    QList<EDSPromptModel::Entry> sorted = m_entries;
    // A sorted copy fills the list, while m_entries keeps its own order for Answer. The stable
    // sort leaves texts that differ only in case, such as paris and Paris, in their original
    // order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0; });
    cboPromptValue->clear();
    cboPromptValue->addItem(QString());
    for (const EDSPromptModel::Entry& e : sorted)
        cboPromptValue->addItem(e.text);
    cboPromptValue->setCurrentIndex(0);
    CommonForm::CenterForm(this);
}

void frmEDSprompt::Run(classEDS* eds)
{
    Form_Load(eds);
    exec();
}

void frmEDSprompt::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    cboPromptValue->setFocus();
}

void frmEDSprompt::cmdClose_Click()
{
    // Both the button and Enter lead here; a second call must not work out the answer again.
    if (m_bAnswered)
        return;
    m_bAnswered = true;
    PromptValue = EDSPromptModel::Answer(cboPromptValue->currentText(), m_entries);
    accept();
}

void frmEDSprompt::cmdIgnore_Click()
{
    m_bAnswered = true;
    PromptValue = classFilterNew::IgnoreMarker();
    accept();
}

void frmEDSprompt::cmdCancel_Click()
{
    m_bAnswered = true;
    PromptValue = classFilterNew::IgnoreMarker();
    // The caller gets the same marker as for Ignore; this global flag is what tells Cancel apart.
    g_bStopAllPrinting = true;
    reject();
}

void frmEDSprompt::closeEvent(QCloseEvent* e)
{
    // The close box answers as Ignore (never the previous prompt's answer).
    if (!m_bAnswered) {
        m_bAnswered = true;
        PromptValue = classFilterNew::IgnoreMarker();
    }
    QDialog::closeEvent(e);
}

void frmEDSprompt::keyPressEvent(QKeyEvent* e)
{
    // Escape is not a button of this window: it acts as the close box.
    if (e->key() == Qt::Key_Escape) {
        // close() leads through closeEvent, which sets the marker; QDialog would answer Escape
        // with reject() instead.
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmEDSprompt::Install(QWidget* parent)
{
    s_prompt = std::make_unique<WindowPrompt>(parent);
    FilterPrompts().Install(s_prompt.get());
}

void frmEDSprompt::Uninstall()
{
    // The registry holds a plain pointer to the object s_prompt owns, so it is taken out before
    // the object is freed. A prompt installed by other code in the meantime stays.
    if (FilterPrompts().Installed() == s_prompt.get())
        FilterPrompts().Install(nullptr);
    s_prompt.reset();
}
