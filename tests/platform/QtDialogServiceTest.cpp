/*
 * Opens the dialogs of QtDialogService for real and answers them from code, checking what they
 * showed and what the service returned. The service calls block until the dialog closes, so a test
 * first hands its answer to onModal and then makes the call; a timer running in the dialog's event
 * loop finds the window and applies the answer. Message boxes are also built without being shown,
 * to compare their buttons, icon and default with the VB flags.
 */
#include "platform/ui/QtDialogService.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs an action on the first modal dialog once it is shown.
void onModal(std::function<void(QWidget*)> action)
{
    // Must be called before the blocking service call. The timer lives on the heap because this
    // function returns long before the dialog appears, and the action is copied into the handler
    // for the same reason.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* w = QApplication::activeModalWidget();
        // Until a modal window exists the timer keeps running and tries again 10 ms later.
        if (!w)
            return;
        // Stopped before the action, so that a further tick cannot apply it a second time or to
        // another dialog. The deletion is deferred because this handler belongs to the timer and
        // is still running.
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

// One combination of VB flags and the box expected for it.
struct BoxCase {
    int flags;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::Icon icon;
};

TEST(QtDialogService, BuildsTheBoxOfTheFlags)
{
    // Button set, icon and default button are separate parts of one flags value. With
    // vbYesNoCancel, vbDefaultButton3 picks the third button, Cancel; without a default flag the
    // first button is expected.
    const BoxCase cases[] = {
        {Vb::vbOKOnly, {QMessageBox::Ok}, QMessageBox::Ok, QMessageBox::NoIcon},
        {Vb::vbOKCancel | Vb::vbCritical, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Ok, QMessageBox::Critical},
        {Vb::vbYesNoCancel | Vb::vbQuestion | Vb::vbDefaultButton3, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Cancel, QMessageBox::Question},
        {Vb::vbYesNo | Vb::vbExclamation | Vb::vbDefaultButton2, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No,
         QMessageBox::Warning},
        {Vb::vbAbortRetryIgnore | Vb::vbInformation, {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         QMessageBox::Abort, QMessageBox::Information},
        {Vb::vbRetryCancel, {QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::Retry, QMessageBox::NoIcon},
    };
    QtDialogService service(nullptr, QStringLiteral("Veltrane"));
    for (const BoxCase& c : cases) {
        // The box comes back as a plain pointer and the test takes ownership. The empty title
        // passed here must be replaced by the title given to the service.
        std::unique_ptr<QMessageBox> box(service.BuildMessageBox(QStringLiteral("Text"), c.flags, QString()));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Veltrane"));
        EXPECT_EQ(box->icon(), c.icon) << c.flags;
        // Containment plus an equal count shows that the sets match. The order is left open, since
        // Qt arranges buttons by platform style.
        QList<QMessageBox::StandardButton> shown;
        for (QAbstractButton* b : box->buttons())
            shown << box->standardButton(b);
        for (QMessageBox::StandardButton b : c.buttons)
            EXPECT_TRUE(shown.contains(b)) << c.flags;
        EXPECT_EQ(shown.size(), c.buttons.size()) << c.flags;
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.flags;
    }
    // VB's line breaks (CR LF) become Qt's.
    std::unique_ptr<QMessageBox> box(service.BuildMessageBox(QStringLiteral("One\r\n\r\nTwo\rThree"), 0, QString()));
    // A CR LF pair must count as one break, so the two pairs give two line feeds and not four; the
    // lone CR gives one as well.
    EXPECT_EQ(box->text(), QStringLiteral("One\n\nTwo\nThree"));
}

TEST(QtDialogService, MsgBoxOpensAndAnswersWithTheClickedButton)
{
    QtDialogService service;
    QString seenText, seenTitle;
    // The locals can be captured by reference because MsgBox does not return before the dialog is
    // closed.
    onModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        // The click ends the dialog, so the text and title are copied out first.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(service.MsgBox(QStringLiteral("Save changes?"), Vb::vbYesNoCancel | Vb::vbQuestion, QStringLiteral("Save")),
              Vb::vbNo);
    EXPECT_EQ(seenText, QStringLiteral("Save changes?"));
    EXPECT_EQ(seenTitle, QStringLiteral("Save"));

    // Closing the box answers Cancel when it has one.
    onModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(service.MsgBox(QStringLiteral("Go on?"), Vb::vbOKCancel), Vb::vbCancel);
}

TEST(QtDialogService, InputBoxAndPasswordPrompt)
{
    QtDialogService service;
    onModal([](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->setTextValue(QStringLiteral("typed"));
        dlg->accept();
    });
    // Starts as true, so the later check proves that InputBox cleared it.
    bool cancelled = true;
    EXPECT_EQ(service.InputBox(QStringLiteral("Value"), QStringLiteral("Prompt"), QStringLiteral("x"), &cancelled),
              QStringLiteral("typed"));
    EXPECT_FALSE(cancelled);

    // Cancelling must give an empty string and not the default "x". The flag is what tells this
    // from an empty text that was accepted.
    onModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(service.InputBox(QStringLiteral("Value"), {}, QStringLiteral("x"), &cancelled), QString());
    EXPECT_TRUE(cancelled);

    // Starts at the opposite of the expected mode, so Password can only have come from the dialog.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    onModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        echo = dlg->textEchoMode();
        dlg->setTextValue(QStringLiteral("secret"));
        dlg->accept();
    });
    const auto pw = service.AskPassword(QStringLiteral("Password:"));
    ASSERT_TRUE(pw.has_value());
    EXPECT_EQ(*pw, QStringLiteral("secret"));
    EXPECT_EQ(echo, QLineEdit::Password);
}

TEST(QtDialogService, FileDialogTakesTheVbFilter)
{
    QtDialogService service;
    QStringList filters;
    onModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        filters = dlg->nameFilters();
        dlg->reject();
    });
    FileDialogRequest req;
    req.title = QStringLiteral("Open");
    // Descriptions and patterns alternate between the bars, so these four parts make two filters.
    req.filter = QStringLiteral("Label files (*.lab)|*.lab|All files (*.*)|*.*");
    req.filterIndex = 2;
    const FileDialogResult r = service.OpenFile(req);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(filters.size(), 2);
}

TEST(QtDialogService, ColourAndFontDialogs)
{
    QtDialogService service;
    onModal([](QWidget* w) {
        auto* dlg = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        // Red, green and blue all differ, so a wrong byte order shows: blue 56 must end up highest
        // and red 12 lowest.
        dlg->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dlg->accept();
    });
    const auto colour = service.ChooseColor(0x0000FF, QStringLiteral("Colour"));
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(*colour, 0x563412u); // 0x00BBGGRR

    onModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // A cancelled choice is an empty optional, since 0 would be a valid colour, black.
    EXPECT_FALSE(service.ChooseColor(0).has_value());

    FontChoice initial;
    initial.name = QStringLiteral("Arial");
    initial.size = 14;
    initial.bold = true;
    initial.color = 0xFF;
    QFont seen;
    onModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFontDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        // Taken before accepting, to show that the initial bold setting reached the dialog and was
        // not just copied to the result.
        seen = dlg->currentFont();
        dlg->accept();
    });
    const auto font = service.ChooseFont(initial);
    ASSERT_TRUE(font.has_value());
    EXPECT_TRUE(seen.bold());
    EXPECT_TRUE(font->bold);
    EXPECT_EQ(font->color, 0xFFu); // the colour is the caller's, kept
    EXPECT_EQ(font->name, QStringLiteral("Arial")); // a kept substituted face keeps its name
    // The size may differ by up to half a point after its way through QFont.
    EXPECT_NEAR(font->size, 14.0, 0.5);
}
}
