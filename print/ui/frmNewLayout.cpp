/*
 * Asks for the family and type of a new layout and writes the answer into the caller's
 * classLayout. Show is the way in: it builds a fresh dialog, offers the families, ties the layout
 * to it through LoadInit and runs it modally. OK stores the entered texts and Cancel stores a dash
 * in all three fields, so the caller learns the outcome from the layout and not from a return
 * value. The dialog keeps only a pointer, so the layout must outlive it.
 */
#include "print/ui/frmNewLayout.h"

#include "core/classTrace.h"

#include "core/ui/CommonForm.h"
#include "print/classLayout.h"
#include "print/ui/PrintWindows.h"
#include "text/PtText.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Makes a named widget; the parent owns it and deletes it.
template <class W>
W* make(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}

frmNewLayout::frmNewLayout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewLayout"));
    setWindowTitle(PtText(PtId::ID_frmNewLayout_Title));
    CommonForm::SetHelpContext(this, 25);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    fraLayout = make<QGroupBox>(this, "fraLayout");
    fraLayout->setTitle(PtText(PtId::ID_frmNewLayout_fraLayout));
    Label1 = make<QLabel>(fraLayout, "Label1");
    Label1->setText(PtText(PtId::ID_frmNewLayout_Label1));
    cboFamily = make<QComboBox>(fraLayout, "cboFamily");
    CommonForm::SetTypedEntry(cboFamily);
    Label2 = make<QLabel>(fraLayout, "Label2");
    Label2->setText(PtText(PtId::ID_frmNewLayout_Label2));
    txtType = make<QLineEdit>(fraLayout, "txtType");
    Label3 = make<QLabel>(fraLayout, "Label3");
    Label3->setText(PtText(PtId::ID_frmNewLayout_Label3));
    txtDesc = make<QLineEdit>(fraLayout, "txtDesc");
    // The description stays in the grid but is hidden, so its text remains empty unless code fills
    // it, and OK then passes on an empty description.
    Label3->hide();
    txtDesc->hide();
    Label1->setBuddy(cboFamily);
    Label2->setBuddy(txtType);
    Label3->setBuddy(txtDesc);
    auto* grid = new QGridLayout(fraLayout);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cboFamily, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtType, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(txtDesc, 2, 1);
    grid->setColumnStretch(1, 1);

    cmdOk = make<QPushButton>(this, "cmdOk");
    cmdOk->setText(PtText(PtId::ID_BTN_OK));
    // Enter in one of the boxes presses OK.
    cmdOk->setDefault(true);
    cmdCancel = make<QPushButton>(this, "cmdCancel");
    cmdCancel->setText(PtText(PtId::ID_BTN_CANCEL));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addWidget(fraLayout, 1);
    top->addLayout(buttons);
    resize(343, 136);   // 5145 x 2040 twips
    setFixedSize(size());

    connect(cmdOk, &QPushButton::clicked, this,
            [this] { classTrace::Guarded(QStringLiteral("frmNewLayout::cmdOK_Click()"), [this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        classTrace::Guarded(QStringLiteral("frmNewLayout::cmdCancel_Click()"), [this] { cmdCancel_Click(); });
    });
    // A combo box has a line edit only while it is editable, so the family box must have been made
    // so by this point.
    for (QWidget* w : {static_cast<QWidget*>(cboFamily->lineEdit()), static_cast<QWidget*>(txtType),
                       static_cast<QWidget*>(txtDesc)})
        w->installEventFilter(this);
}

// The selection is put off to the next turn of the event loop, because the mouse click that brings
// the focus would place the cursor afterwards and undo it. The edit is the timer's context, so
// nothing runs if it has been destroyed by then. The event itself still goes on to the edit.
bool frmNewLayout::eventFilter(QObject* watched, QEvent* event)
{
    // Getting the focus selects the whole text.
    if (event->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, e, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void frmNewLayout::LoadInit(classLayout& theclass)
{
    // Until this is set, both buttons just close the dialog and store nothing.
    m_theclass = &theclass;
    classTrace::Guarded(QStringLiteral("frmNewLayout::LoadInit()"), [&theclass] {
        theclass.NewFamily(QString());
        theclass.NewType(QString());
        theclass.NewDesc(QString());
    });
}

void frmNewLayout::cmdOK_Click()
{
    if (m_theclass) {
        // The texts are passed on as entered; an empty family or type is not refused here.
        m_theclass->NewFamily(cboFamily->currentText());
        m_theclass->NewType(txtType->text());
        m_theclass->NewDesc(txtDesc->text());
    }
    done(QDialog::Accepted);
}

// Escape arrives here too, through reject, so it leaves the same dashes as the button.
void frmNewLayout::cmdCancel_Click()
{
    if (m_theclass) {
        const QString dash = QStringLiteral("-");
        m_theclass->NewFamily(dash);
        m_theclass->NewType(dash);
        m_theclass->NewDesc(dash);
    }
    // done is called and not reject, which is overridden to call this method and would recurse
    // without end.
    done(QDialog::Rejected);
}

void frmNewLayout::Show(classLayout& theclass, const QStringList& families, int selected)
{
    // A fresh window each time: the type starts empty again.
    frmNewLayout dlg(QApplication::activeWindow());
    dlg.cboFamily->addItems(families);
    // An index of -1 would clear the box, so a negative one is not passed on.
    if (selected >= 0)
        dlg.cboFamily->setCurrentIndex(selected);
    // Has to come before exec, or the buttons would have no layout to write to.
    dlg.LoadInit(theclass);
    PrintWindows::TakeMainIcon(&dlg);
    // On the middle of the screen, not over Page Setup.
    CommonForm::CenterForm(&dlg);
    dlg.exec();
}
