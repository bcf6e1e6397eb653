/*
 * Shows a modal notice with a picture and tells the caller whether the user asked not to see it
 * again. The constructor builds the controls, fixes the width, and then loads the texts and the
 * picture, which is scaled to that width. ShowNotice runs the dialog and combines the check box
 * with m_bOK, which only the OK button sets.
 */
#include "data/ui/frmQBInBgWarning.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/com_file.h"
#include "core/ui/CommonForm.h"
#include "platform/DialogService.h"
#include "text/classPtResource.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

frmQBInBgWarning::frmQBInBgWarning(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQBInBgWarning"));
    setModal(true);
    // The labels wrap because the window's width is fixed: a longer translation makes the window
    // taller, not wider.
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        l->setFrameShape(QFrame::NoFrame);
        return l;
    };
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The #Shape1 selector matches the object name set just above and keeps the style to this
    // frame. Without a selector the border would also be applied to the picture label inside it.
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { background: white; border: 2px solid black; }"));
    imgScreenShot = new QLabel(Shape1);
    imgScreenShot->setObjectName(QStringLiteral("imgScreenShot"));
    imgScreenShot->setAlignment(Qt::AlignCenter);
    auto* shape = new QVBoxLayout(Shape1);
    shape->setContentsMargins(16, 12, 16, 12);
    shape->addWidget(imgScreenShot);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    chkDontShowEachTime = new QCheckBox(this);
    chkDontShowEachTime->setObjectName(QStringLiteral("chkDontShowEachTime"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Shape1, 0, Qt::AlignHCenter);
    layout->addWidget(Label3);
    layout->addLayout(buttons);
    layout->addWidget(chkDontShowEachTime);
    // Must come before LoadMyLocalizedImg, which works out the room for the picture from width().
    setFixedWidth(341);   // 5115 twips
    LoadMyResStrings();
    LoadMyLocalizedImg();
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    CommonForm::CenterForm(this);
    // OK is the only button and not the cancel button: Escape does nothing.
    CommonForm::EscapeDoesNothing(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_bOK = true;
        accept();
    });
}

void frmQBInBgWarning::LoadMyResStrings()
{
    setWindowTitle(g_objPtResource.Text("ID_frmQBInBgWarning_Title"));
    Label1->setText(g_objPtResource.Text("ID_frmQBInBgWarning_Label1"));
    Label2->setText(g_objPtResource.Text("ID_frmQBInBgWarning_Label2"));
    Label3->setText(g_objPtResource.Text("ID_frmQBInBgWarning_Label3"));
    cmdOK->setText(g_objPtResource.Text("ID_BTN_OK"));
    chkDontShowEachTime->setText(g_objPtResource.Text("ID_frmQBInBgWarning_chkDontShowEachTime"));
}

void frmQBInBgWarning::LoadMyLocalizedImg()
{
    const QString path = Globals2::GetResourceFolder() + QStringLiteral("img_QuickBooksShareWithVeltrane.jpg");
    if (com_file::FileExists(path)) {
        // The picture fits the frame's width inside the window's fixed width, its proportions kept.
        QPixmap picture(path);
        // What is left for the picture is the window's width less both layouts' side margins and
        // the frame's 2-pixel border on each side. With outer margins of 9, that is 341 - 18 - 32
        // - 4 = 287 pixels.
        const QMargins outer = layout()->contentsMargins(), inner = Shape1->layout()->contentsMargins();
        const int room = width() - outer.left() - outer.right() - inner.left() - inner.right() - 2 * 2;
        // Pictures are only ever shrunk; a narrower one keeps its size. The test on room avoids
        // scaling to a zero or negative width.
        if (picture.width() > room && room > 0)
            picture = picture.scaledToWidth(room, Qt::SmoothTransformation);
        imgScreenShot->setPixmap(picture);
        return;
    }
    // A missing picture does not stop the notice. As this runs from the constructor, the message
    // box appears before the notice itself, which then shows an empty frame.
    classTrace::Current().Log(QStringLiteral("frmQBInBgWarning::LoadMyLocalizedImg() failed to find expected file: '") +
                              path + QLatin1Char('\''));
    DialogService::Current().MsgBox(g_objPtResource.Text("ID_ERROR_FINDING_IMAGE_FILE") + QStringLiteral(" (") + path +
                                        QLatin1Char(')'),
                                    Vb::vbCritical, AppInfo::ProgramTitle());
}

bool frmQBInBgWarning::ShowNotice()
{
    // Cleared on each showing, so that an OK from an earlier one does not count when this one is
    // closed by the close box.
    m_bOK = false;
    exec();
    return m_bOK && chkDontShowEachTime->isChecked();
}
