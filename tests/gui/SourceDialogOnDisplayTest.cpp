// The Source dialog reached with its key on the X display: F6 opens it on the selected object,
// a date source chosen there is saved with the label and printed with -P.

#include "app/DesignSurface.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "core/ProgramObjects.h"
#include "data/classEDS.h"
#include "data/ui/classEDSPreview.h"
#include "data/ui/frmEDSPreview.h"
#include "design/ui/frmObjectSource.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/Clock.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "tests/gui/LiveSession.h"

#include <QAction>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <gtest/gtest.h>

namespace {
class SourceDialogOnDisplay : public LiveSession {
protected:
    // An object with a name and a value of its own, at (left, top) - (right, bottom) in inches.
    static std::shared_ptr<classAtom> Named(int16_t kind, QRectF at, const QString& name, const QString& value)
    {
        auto a = std::make_shared<classAtom>();
        a->AtomSetUp(kind, float(at.left()), float(at.top()), float(at.right()), float(at.bottom()), false);
        a->StoreMemberText(*classAtom::FindMember("m_sName"), name);
        a->SetSValue(value, false, false);
        return a;
    }
    // A new label file of these objects, opened in the program.
    void OpenLabel(const QString& path, float fWidth, float fHeight, const QList<std::shared_ptr<classAtom>>& objects)
    {
        QFile::remove(path);
        ASSERT_EQ(DemoLabel::WriteLabel(path, fWidth, fHeight,
                                        [&objects](classAtomCol& bucket) {
                                            for (const auto& a : objects)
                                                bucket.AddAtom(a);
                                        }),
                  QString());
        Start({path});
        ASSERT_NE(Child(), nullptr);
    }
    // The document's object of this name, or null.
    classAtom* Object(const QString& name) const
    {
        for (classAtom* a : Child()->BucketLocal()->Atoms())
            if (a->GetName() == name)
                return a;
        return nullptr;
    }
    // F6 on the object alone selected; once the Source dialog is the active window, the steps run
    // on it and close it (Finish, Escape). A dialog still up after them fails the test with a
    // screenshot and is closed. True once the dialog has come and gone.
    bool InDialog(classAtom* on, const std::function<void(frmObjectSource&)>& steps)
    {
        Child()->BucketLocal()->UnSelectAll(false, 1);
        on->SelectMe(true, 1);
        Child()->activateWindow();
        Child()->picDraw->setFocus();
        LiveDisplay::Settle(200);
        bool acted = false;
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            frmObjectSource* d = shownSourceDialog();
            if (!d || acted || !d->isActiveWindow())
                return;
            acted = true;
            poll.stop();
            steps(*d);
            if (!LiveDisplay::WaitFor([d] { return !d->isVisible(); }, 10000)) {
                LiveDisplay::Grab(ScreenRect(d)).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("source-left-open.png")));
                ADD_FAILURE() << "the Source dialog stayed open on its page '"
                              << d->tsMain->tabText(d->tsMain->currentIndex()).toStdString() << "'";
                if (QWidget* list = QApplication::activePopupWidget())
                    list->close();
                d->done(0);
            }
        });
        poll.start();
        LiveDisplay::Keys(Child()->picDraw, {QStringLiteral("F6")});
        const bool gone = LiveDisplay::WaitFor([&] { return acted && !shownSourceDialog(); }, 30000);
        EXPECT_TRUE(gone) << "no Source dialog";
        return gone;
    }
    // Clicks the source option of this type and, when the next page's state is given, Next until
    // that page is shown; whether both took.
    static bool ChooseSource(frmObjectSource& d, int16_t nType, const std::function<bool()>& nextPage = {})
    {
        LiveDisplay::Click(ScreenRect(d.optType[size_t(nType)]).center());
        if (!LiveDisplay::WaitFor([&] { return d.optType[size_t(nType)]->isChecked(); }, 5000))
            return false;
        if (!nextPage)
            return true;
        LiveDisplay::Click(ScreenRect(d.cmdNext).center());
        return LiveDisplay::WaitFor(nextPage, 5000);
    }
    static frmObjectSource* shownSourceDialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmObjectSource*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
};

TEST_F(SourceDialogOnDisplay, F6OpensItAndADateSetThereIsPrinted)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdftotext is not installed");
    const Clock::ScopedFix fixed(QDateTime(QDate(2031, 7, 9), QTime(10, 30)));
    const QString path = Folder() + QStringLiteral("/dated.lab");
    ASSERT_NO_FATAL_FAILURE(OpenLabel(path, 3.0f, 1.0f,
                                      {Named(AtomKind::Text, QRectF(QPointF(0.2, 0.1), QPointF(2.5, 0.4)), "Title", "static Title"),
                                       Named(AtomKind::Text, QRectF(QPointF(0.2, 0.5), QPointF(2.5, 0.8)), "Stamp", "static Stamp")}));
    classAtom* stamp = Object(QStringLiteral("Stamp"));
    ASSERT_NE(stamp, nullptr);

    // While the dialog is up: what it opened on, a click on the date option, then Escape
    // (which presses Finish).
    QString openedOn, example;
    ASSERT_TRUE(InDialog(stamp, [&](frmObjectSource& d) {
        openedOn = d.CurrentObject() ? d.CurrentObject()->GetName() : QString();
        EXPECT_TRUE(ChooseSource(d, AtomSource::DateTime));
        example = d.lblExampleDT->text().trimmed();
        LiveDisplay::Keys({QStringLiteral("Escape")});
    }));
    EXPECT_EQ(openedOn, QStringLiteral("Stamp"));
    EXPECT_EQ(stamp->GetSVType(), AtomSource::DateTime);
    ASSERT_FALSE(example.isEmpty());

    const QDateTime before = QFileInfo(path).lastModified();
    QThread::msleep(20);
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+s")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(path).lastModified() != before; }, 10000));
    m_session.reset();

    StartMDI::Options o;
    o.serverName = QStringLiteral("vtrn-gui-print-%1").arg(QCoreApplication::applicationPid());
    o.handOffDelayMs = 0;
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    o.traceFolder = Folder();
    {
        // Unattended: every question takes its default answer.
        ScriptedDialogService unattended;
        ScopedDialogService scoped{&unattended};
        auto printed = StartMDI::Main({path, QStringLiteral("-P")}, o);
    }
    EXPECT_EQ(StartMDI::CmdLinePrintStatus(), 0);
    const QString pdf = Folder() + QStringLiteral("/dated.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(example)) << example.toStdString() << " not in: " << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("static Title"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("static Stamp"))) << text.toStdString();
}
// The date offsets typed into their boxes: "1.5" years is read as 2 (not as 15), and a value out
// of the 16-bit range is reported as the box's own error while the dialog goes on.
TEST_F(SourceDialogOnDisplay, ADateOffsetIsReadAsTypedAndOneOutOfRangeIsTheBoxsError)
{
    const Clock::ScopedFix fixed(QDateTime(QDate(2031, 7, 9), QTime(10, 30)));
    const QString path = Folder() + QStringLiteral("/offset.lab");
    ASSERT_NO_FATAL_FAILURE(OpenLabel(path, 3.0f, 1.0f,
                                      {Named(AtomKind::Text, QRectF(QPointF(0.2, 0.5), QPointF(2.5, 0.8)), "Stamp", "static Stamp")}));
    classAtom* stamp = Child()->BucketLocal()->Atoms().value(0);
    ASSERT_NE(stamp, nullptr);

    // The error's message box is answered as it comes up.
    QStringList errors;
    QTimer answer;
    answer.setInterval(100);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow() || errors.contains(box->text()))
            return;
        errors << box->text();
        LiveDisplay::Keys(box, {QStringLiteral("Return")});
    });
    answer.start();
    QString typed, sample, afterError;
    ASSERT_TRUE(InDialog(stamp, [&](frmObjectSource& d) {
        EXPECT_TRUE(ChooseSource(d, AtomSource::DateTime, [&] { return d.txtDTOffsetYrs->isVisible(); }));
        LiveDisplay::Click(ScreenRect(d.txtDTOffsetYrs).center());
        LiveDisplay::Keys(d.txtDTOffsetYrs, {QStringLiteral("ctrl+a")});
        LiveDisplay::Type(d.txtDTOffsetYrs, QStringLiteral("1.5"));
        LiveDisplay::WaitFor([&] { return d.txtDTOffsetYrs->text().size() == 3; }, 5000);
        typed = d.txtDTOffsetYrs->text();
        sample = d.lblExampleDT->text();
        LiveDisplay::Keys(d.txtDTOffsetYrs, {QStringLiteral("ctrl+a")});
        LiveDisplay::Type(d.txtDTOffsetYrs, QStringLiteral("40000"));
        LiveDisplay::WaitFor([&] { return !errors.isEmpty() && !QApplication::activeModalWidget()->inherits("QMessageBox"); }, 10000);
        afterError = d.lblExampleDT->text();
        LiveDisplay::Keys(d.txtDTOffsetYrs, {QStringLiteral("ctrl+a")});
        LiveDisplay::Type(d.txtDTOffsetYrs, QStringLiteral("1.5"));
        LiveDisplay::WaitFor([&] { return d.txtDTOffsetYrs->text().size() == 3; }, 5000);
        LiveDisplay::Keys(d.txtDTOffsetYrs, {QStringLiteral("Escape")});
    }));
    answer.stop();
    EXPECT_EQ(typed, QStringLiteral("1.5"));
    EXPECT_TRUE(sample.contains(QStringLiteral("2033"))) << sample.toStdString();
    EXPECT_TRUE(afterError.contains(QStringLiteral("6031"))) << "the sample of 4000, the last value in range: " << afterError.toStdString();
    ASSERT_EQ(errors.size(), 1) << errors.join(u'|').toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("frmObjectSource::txtDTOffsetYrs_Change()"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Overflow"))) << errors[0].toStdString();
    EXPECT_EQ(stamp->GetSVType(), AtomSource::DateTime);
    EXPECT_EQ(stamp->GetDTOffsetYrs(), 2);
    Child()->SetIgnoreDirty(true);
}
// Convert to Substrings on an object whose name has room for the members' numbers makes the group;
// on a name of the full 40 characters it is refused with a message (the members' names would not
// fit the label file), the object stays as it was and the label is saved.
TEST_F(SourceDialogOnDisplay, ConvertToSubstringsKeepsTheLabelSaveable)
{
    const QString path = Folder() + QStringLiteral("/longname.lab");
    const QString s36 = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghij");
    const QString s40 = s36 + QStringLiteral("klmn");
    ASSERT_NO_FATAL_FAILURE(OpenLabel(path, 3.0f, 1.0f,
                                      {Named(AtomKind::Text, QRectF(QPointF(0.2, 0.1), QPointF(2.5, 0.4)), s36, "short"),
                                       Named(AtomKind::Text, QRectF(QPointF(0.2, 0.5), QPointF(2.5, 0.8)), s40, "long")}));
    for (const QString& name : {s36, s40}) {
        SCOPED_TRACE(name.size());
        classAtom* a = Object(name);
        ASSERT_NE(a, nullptr);
        // The questions and messages, answered Yes or OK as they come up.
        QStringList asked;
        QTimer answer;
        answer.setInterval(100);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->isActiveWindow() || asked.contains(box->text()))
                return;
            asked << box->text();
            QAbstractButton* b = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
            if (b)
                LiveDisplay::Click(ScreenRect(b).center());
        });
        answer.start();
        ASSERT_TRUE(InDialog(a, [&](frmObjectSource& d) {
            LiveDisplay::Click(ScreenRect(d.cmdConvertToSubString).center());
            LiveDisplay::WaitFor([&] { return !asked.isEmpty() && QApplication::activeModalWidget() == &d; }, 15000);
            LiveDisplay::Settle(300);
            LiveDisplay::Keys(&d, {QStringLiteral("Escape")});
        }));
        answer.stop();
        QStringList names;
        for (classAtom* x : Child()->BucketLocal()->Atoms())
            names << x->GetName();
        if (name == s36) {
            EXPECT_TRUE(names.contains(s36 + QStringLiteral(".000"))) << names.join(u' ').toStdString();
            EXPECT_TRUE(names.contains(s36 + QStringLiteral(".001"))) << names.join(u' ').toStdString();
        } else {
            ASSERT_FALSE(asked.isEmpty());
            EXPECT_TRUE(asked.last().contains(QStringLiteral("at most 36 characters"))) << asked.join(u'|').toStdString();
            EXPECT_TRUE(names.contains(s40)) << names.join(u' ').toStdString();
            for (const QString& n : names)
                EXPECT_LE(n.size(), 40) << n.toStdString();
        }
    }
    // The label is saved whole.
    const QDateTime before = QFileInfo(path).lastModified();
    QThread::msleep(20);
    Child()->picDraw->setFocus();
    LiveDisplay::Keys({QStringLiteral("ctrl+s")});
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return QFileInfo(path).lastModified() != before; }, 10000));
    LiveDisplay::Settle(300);
    EXPECT_FALSE(Child()->AmIDirty());
    const QStringList rows = ObjectRows(path);
    EXPECT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows.join(u'\n').contains(u'\'' + s40 + u'\'')) << rows.join(u'\n').toStdString();
}

// A second barcode bound to the first, the object picked from the list with the mouse as a user
// does: a click on the box and at once one on the entry the list opened with under the pointer,
// or a click on an entry further down; Finish, or Next and then Finish, takes the choice and
// closes the dialog.
TEST_F(SourceDialogOnDisplay, AnObjectPickedWithTheMouseIsBoundOnFinish)
{
    struct Case {
        const char* what;
        bool bTextFirst;   // a text object first: the barcode is the list's second entry
        bool bQuickClicks; // the box and the entry under the pointer clicked in quick succession
        bool bNextFirst;
    };
    const Case cases[] = {
        {"the entry under the pointer, then Finish", false, true, false},
        {"the entry under the pointer, then Next and Finish", false, true, true},
        {"the second entry, then Next and Finish", true, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_session.reset();
        QList<std::shared_ptr<classAtom>> objects;
        if (c.bTextFirst)
            objects << Named(AtomKind::Text, QRectF(QPointF(2.3, 0.1), QPointF(2.9, 0.4)), "Text1", "T");
        objects << Named(AtomKind::Devezor, QRectF(QPointF(0.2, 0.1), QPointF(2.2, 0.8)), "DevEzor1", "BIND-1")
                << Named(AtomKind::Devezor, QRectF(QPointF(0.2, 1.0), QPointF(2.2, 1.7)), "DevEzor2", "BIND-2");
        ASSERT_NO_FATAL_FAILURE(OpenLabel(Folder() + QStringLiteral("/bind%1.lab").arg(++n), 3.0f, 2.0f, objects));
        classAtom* second = Object(QStringLiteral("DevEzor2"));
        ASSERT_NE(second, nullptr);

        QString picked, afterNext;
        EXPECT_TRUE(InDialog(second, [&](frmObjectSource& d) {
            if (!ChooseSource(d, AtomSource::BoundObject, [&] { return d.cboOO->isVisible() && d.cboOO->count() > 0; }))
                return;
            QAbstractItemView* view = d.cboOO->view();
            const int i = d.cboOO->findText(QStringLiteral("DevEzor1"));
            EXPECT_EQ(i, c.bTextFirst ? 1 : 0);
            if (c.bQuickClicks) {
                // The list opens over the box, its first entry under the pointer, which the
                // second click lands on.
                LiveDisplay::MoveTo(ScreenRect(d.cboOO).center());
                LiveDisplay::Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                                             QStringLiteral("--delay"), QStringLiteral("150"), QStringLiteral("1")});
                LiveDisplay::WaitFor([&] { return !d.cboOO->currentText().isEmpty(); }, 3000);
                LiveDisplay::Grab(ScreenRect(&d)).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("bind-picked.png")));
            } else {
                LiveDisplay::Click(ScreenRect(d.cboOO).center());
                LiveDisplay::WaitFor([&] { return view->isVisible(); }, 5000);
                LiveDisplay::Settle(200);
                LiveDisplay::Click(view->viewport()->mapToGlobal(view->visualRect(view->model()->index(i, 0)).center()));
            }
            LiveDisplay::WaitFor([&] { return !view->isVisible(); }, 5000);
            picked = d.cboOO->currentText();
            if (c.bNextFirst) {
                // The page after the binding, then Finish.
                LiveDisplay::Click(ScreenRect(d.cmdNext).center());
                LiveDisplay::Settle(300);
                afterNext = d.cboOO->currentText();
                LiveDisplay::Grab(ScreenRect(&d)).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("bind-after-next.png")));
            }
            LiveDisplay::Click(ScreenRect(d.cmdOK).center());
        }));
        EXPECT_EQ(picked, QStringLiteral("DevEzor1"));
        if (c.bNextFirst) {
            EXPECT_EQ(afterNext, QStringLiteral("DevEzor1"));
        }
        EXPECT_EQ(second->GetSVType(), AtomSource::BoundObject);
        EXPECT_EQ(second->GetOOName(), QStringLiteral("DevEzor1"));
        Child()->SetIgnoreDirty(true);
    }
}

// A value the barcode cannot encode, applied while the dialog is up: the document window's
// error line stays as it was until the dialog closes, and the surface draws on its kept
// picture meanwhile, getting its own setting back afterwards.
TEST_F(SourceDialogOnDisplay, ADrawingErrorWhileItIsUpStaysOutOfTheErrorLine)
{
    const QString path = Folder() + QStringLiteral("/ean.lab");
    auto bc = Named(AtomKind::Devezor, QRectF(QPointF(0.2, 0.1), QPointF(2.2, 1.1)), "Ean", QString());
    bc->StoreMemberText(*classAtom::FindMember("m_nBcSym"), QStringLiteral("10"));
    bc->SetSValue(QStringLiteral("590123412345"), false, false);
    ASSERT_NO_FATAL_FAILURE(OpenLabel(path, 3.0f, 1.5f, {bc}));
    classAtom* ean = Child()->BucketLocal()->Atoms().value(0);
    ASSERT_NE(ean, nullptr);
    ASSERT_TRUE(Child()->lblErrorBC->text().isEmpty());
    Child()->picDraw->SetAutoRedraw(false);

    bool autoRedrawWhileUp = false, errorLineShownWhileUp = true;
    QString errorLineWhileUp = QStringLiteral("<not read>");
    ASSERT_TRUE(InDialog(ean, [&](frmObjectSource& d) {
        autoRedrawWhileUp = Child()->picDraw->AutoRedraw();
        LiveDisplay::Click(ScreenRect(d.cmdNext).center());
        LiveDisplay::WaitFor([&] { return d.txtTextSingle->isVisible(); }, 5000);
        LiveDisplay::Click(ScreenRect(d.txtTextSingle).center());
        LiveDisplay::Keys({QStringLiteral("ctrl+a")});
        LiveDisplay::Type(QStringLiteral("ABCDEF"));
        LiveDisplay::WaitFor([&] { return d.txtTextSingle->text() == QLatin1String("ABCDEF"); }, 5000);
        LiveDisplay::Click(ScreenRect(d.cmdApply).center());
        LiveDisplay::WaitFor([&] { return ean->GetSValue() == QLatin1String("ABCDEF"); }, 5000);
        LiveDisplay::Settle(300);
        errorLineWhileUp = Child()->lblErrorBC->text();
        errorLineShownWhileUp = Child()->lblErrorBC->isVisible();
        LiveDisplay::Grab(ScreenRect(&Main()).united(ScreenRect(&d))).save(LiveDisplay::ShotPath(Folder(), QStringLiteral("source-apply.png")));
        LiveDisplay::Keys({QStringLiteral("Escape")});
    }));
    EXPECT_EQ(ean->GetSValue(), QStringLiteral("ABCDEF"));
    EXPECT_TRUE(autoRedrawWhileUp);
    EXPECT_EQ(errorLineWhileUp, QString());
    EXPECT_FALSE(errorLineShownWhileUp);
    EXPECT_FALSE(Child()->picDraw->AutoRedraw());
    // Once the dialog is gone the document's redraw reports the error in the line.
    Child()->picDraw->SetAutoRedraw(true);
    Child()->BucketLocal()->ReDrawAll();
    EXPECT_TRUE(Child()->lblErrorBC->text().startsWith(QStringLiteral("32507: "))) << Child()->lblErrorBC->text().toStdString();
}
// With the floating data preview up, mapping an object to a column in the dialog gives it the
// value of the record picked in the preview at once; once no object takes external data any
// more, saving hides the preview.
TEST_F(SourceDialogOnDisplay, SavingAColumnFillsItFromThePreviewAndTheLastOneHidesIt)
{
    const QString db = Folder() + QStringLiteral("/parts.sqlite");
    QFile::remove(db);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db).constData(), &h), SQLITE_OK);
    sqlite3_exec(h, "CREATE TABLE Parts (Code TEXT, Qty INTEGER); INSERT INTO Parts VALUES ('P-1', 5), ('P-2', 7), ('P-3', 9);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(h);
    const QString path = Folder() + QStringLiteral("/mapped.lab");
    ASSERT_NO_FATAL_FAILURE(
        OpenLabel(path, 3.0f, 1.0f, {Named(AtomKind::Text, QRectF(QPointF(0.2, 0.1), QPointF(2.5, 0.4)), "Count", "static Count")}));
    classEDS* eds = Child()->LocalObjects().g_EDS.get();
    ASSERT_NE(eds, nullptr);
    eds->SetLabelFileName(path);
    eds->AddATable(db, "Parts", 0, ",", true);
    eds->AddASelectedField("Parts", "Code");
    eds->AddASelectedField("Parts", "Qty");
    classAtom* count = Child()->BucketLocal()->Atoms().value(0);
    ASSERT_NE(count, nullptr);

    QAction* previewMode = Child()->MenuItem("mnuDataPreviewMode");
    previewMode->setEnabled(true);
    previewMode->trigger();
    classEDSPreview* preview = Child()->LocalObjects().g_EDSPreview.get();
    ASSERT_TRUE(preview && preview->IsVisible());
    QTreeWidget* rows = preview->Window()->lvwMain;
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return rows->isVisible() && rows->topLevelItemCount() == 3; }, 10000));
    LiveDisplay::Settle(300);
    // The user picks the second record.
    const QRect second = rows->visualItemRect(rows->topLevelItem(1));
    LiveDisplay::Click(rows->viewport()->mapToGlobal(second.center()));
    ASSERT_TRUE(LiveDisplay::WaitFor([&] { return rows->currentItem() == rows->topLevelItem(1); }, 5000));

    ASSERT_TRUE(InDialog(count, [&](frmObjectSource& d) {
        const bool listed = ChooseSource(d, AtomSource::ExternalData,
                                         [&] { return d.cboColumns->isVisible() && d.cboColumns->count() == 2; });
        EXPECT_TRUE(listed) << d.cboColumns->count() << " columns listed; source ready " << eds->IfGoodToGo()
                            << ", source '" << eds->Get_sDataSource().toStdString() << "', "
                            << eds->SelectedFields.Count() << " selected";
        if (!listed)
            return;
        LiveDisplay::Click(ScreenRect(d.cboColumns).center());
        LiveDisplay::WaitFor([&] { return d.cboColumns->view()->isVisible(); }, 5000);
        LiveDisplay::Keys({QStringLiteral("End"), QStringLiteral("Return")});
        if (LiveDisplay::WaitFor([&] { return d.cboColumns->currentText().contains(QLatin1String("Qty")); }, 5000))
            LiveDisplay::Click(ScreenRect(d.cmdOK).center());
    }));
    EXPECT_EQ(count->GetSVType(), AtomSource::ExternalData);
    EXPECT_TRUE(count->GetDbTableDotField().contains(QLatin1String("Qty"))) << count->GetDbTableDotField().toStdString();
    EXPECT_EQ(count->GetSV_EV(), QStringLiteral("7"));
    EXPECT_TRUE(preview->IsVisible());

    // Back to a fixed value: nothing takes external data, so the preview goes.
    ASSERT_TRUE(InDialog(count, [&](frmObjectSource& d) {
        if (ChooseSource(d, AtomSource::Static))
            LiveDisplay::Click(ScreenRect(d.cmdOK).center());
    }));
    EXPECT_EQ(count->GetSVType(), AtomSource::Static);
    EXPECT_FALSE(preview->IsVisible());
    Child()->SetIgnoreDirty(true);
}

}
