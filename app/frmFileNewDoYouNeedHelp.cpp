/*
 * Asks a modal question with three answers and hands back the answer together with the state of
 * the check box. The constructor builds the window and sets m_nResponse to vbCancel; each button
 * handler overwrites it and then ends the dialog through done. Ask ties this together: it runs the
 * dialog on the stack and reads the answer and the box once exec has returned.
 */
#include "app/frmFileNewDoYouNeedHelp.h"

#include "core/AppInfo.h"
#include "core/ProgramPictures.h"
#include "core/ui/CommonForm.h"
#include "platform/ScreenMetrics.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

frmFileNewDoYouNeedHelp::frmFileNewDoYouNeedHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFileNewDoYouNeedHelp"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (QWidget* main = QApplication::activeWindow())
        setWindowIcon(main->windowIcon());
    setWindowTitle(AppInfo::ProgramTitle() + QStringLiteral(" - ") + PtText("ID_FRM_FILENEWDOYOUNEEDHELP_CREATE_NEW_LABEL"));

    // Adding 0.5 before the cut to int rounds to the nearest pixel: at 20 twips to a pixel 690
    // gives 34.5 and so 35, at 15 it gives exactly 46.
    const int side = int(ScreenMetrics::TwipsToPixelsX(690) + 0.5);
    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setPixmap(QPixmap::fromImage(ProgramPictures::WizardQuestion(side)));
    Picture->setAlignment(Qt::AlignTop);
    const auto text = [this](const char* name, const char* id) {
        auto* l = new QLabel(PtText(id), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        l->setFrameShape(QFrame::NoFrame);
        return l;
    };
    Label1 = text("Label1", "ID_frmFileNewDoYouNeedHelp_Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = text("Label2", "ID_frmFileNewDoYouNeedHelp_Label2");
    Label3 = text("Label3", "ID_frmFileNewDoYouNeedHelp_Label3");
    const auto button = [this](const char* name, const char* id) {
        auto* b = new QPushButton(PtText(id), this);
        b->setObjectName(QString::fromLatin1(name));
        // A QPushButton in a dialog is auto-default unless told otherwise and takes over the
        // default when it gets the focus. With that off, cmdYes stays the default button.
        b->setAutoDefault(false);
        return b;
    };
    cmdYes = button("cmdYes", "ID_BTN_YES");
    cmdYes->setDefault(true);
    cmdNo = button("cmdNo", "ID_BTN_NO");
    cmdCancel = button("cmdCancel", "ID_BTN_CANCEL");
    chkDontAskMe = new QCheckBox(PtText("ID_frmFileNewDoYouNeedHelp_chkDontAskMe"), this);
    chkDontAskMe->setObjectName(QStringLiteral("chkDontAskMe"));
    connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { cmdNo_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(Label1);
    texts->addWidget(Label2);
    texts->addWidget(Label3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdYes);
    buttons->addWidget(cmdNo);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    texts->addLayout(buttons);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Picture, 0, 0);
    grid->addLayout(texts, 0, 1);
    grid->addWidget(chkDontAskMe, 1, 0, 1, 2);
    setFixedWidth(int(ScreenMetrics::TwipsToPixelsX(5805) + 0.5));

    chkDontAskMe->setChecked(false);
    m_nResponse = Vb::vbCancel;
    CommonForm::CenterForm(this);
}

void frmFileNewDoYouNeedHelp::cmdYes_Click()
{
    m_nResponse = Vb::vbYes;
    done(QDialog::Accepted);
}

// No also ends with Accepted, so the result of exec cannot tell Yes from No; m_nResponse does.
void frmFileNewDoYouNeedHelp::cmdNo_Click()
{
    m_nResponse = Vb::vbNo;
    done(QDialog::Accepted);
}

void frmFileNewDoYouNeedHelp::cmdCancel_Click()
{
    m_nResponse = Vb::vbCancel;
    done(QDialog::Rejected);
}

// QDialog calls this for Esc and for its close event. done does not call reject, so the way
// through cmdCancel_Click does not loop.
void frmFileNewDoYouNeedHelp::reject() { cmdCancel_Click(); }

mod_FileNewDoYouNeedHelp::Response frmFileNewDoYouNeedHelp::Ask()
{
    frmFileNewDoYouNeedHelp dlg(QApplication::activeWindow());
    dlg.exec();
    // The box is read after Cancel too, so a tick is reported whichever answer ended the dialog.
    return {dlg.ResponseYesNoCancel(), dlg.chkDontAskMe->isChecked()};
}
