// The core services' dialogs offscreen: captions, controls by name, results.
#include "core/AppInfo.h"
#include "core/CoreDialogs.h"
#include "core/DrawErrorDialog.h"
#include "core/Globals1.h"
#include "core/ModePassword.h"
#include "core/MsgBaux_Bas.h"
#include "core/OptionsModel.h"
#include "core/ini.h"
#include "core/ui/CoreUi.h"
#include "core/ui/frmAbout.h"
#include "core/ui/frmErrDraw.h"
#include "core/ui/frmMsgBaux.h"
#include "core/ui/frmOptions.h"
#include "core/ui/frmPassword.h"
#include "core/ui/frmTrace.h"
#include "core/ProgramObjects.h"
#include "model/classLabel.h"
#include "platform/Clock.h"
#include "tests/core/CoreTestFixture.h"
#include "tests/core/ScriptedCoreDialogs.h"
#include "text/PtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

class DialogTest : public CoreTest {
protected:
    void TearDown() override
    {
        QFile::remove(ModePassword::FilePath());
        CoreTest::TearDown();
    }
};

TEST_F(DialogTest, PasswordModesShowTheirBoxes)
{
    struct Row { int16_t mode; const char* oldMatch; bool old, neu, confirm; };
    const Row rows[] = {{0, "secret", true, true, true}, {1, "", false, true, true}, {1, "x", true, true, true},
                        {2, "", false, true, false},     {2, "x", false, true, false}, {3, "x", true, false, false}};
    for (const Row& r : rows) {
        frmPassword dlg;
        dlg.m_sTitle = "Label Password";
        dlg.m_nPasswordMode = r.mode;
        dlg.m_sOldMatch = r.oldMatch;
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "Label Password - ") << "no label is open";
        EXPECT_EQ(child<QLineEdit>(&dlg, "txtOldPwd")->isVisible(), r.old) << r.mode;
        EXPECT_EQ(child<QLineEdit>(&dlg, "txtNewPwd")->isVisible(), r.neu) << r.mode;
        EXPECT_EQ(child<QLineEdit>(&dlg, "txtConfirmPwd")->isVisible(), r.confirm) << r.mode;
        EXPECT_EQ(child<QLineEdit>(&dlg, "txtNewPwd")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(child<QPushButton>(&dlg, "cmdOK")->text(), "&OK");
        EXPECT_EQ(child<QPushButton>(&dlg, "cmdCancel")->text(), "&Cancel");
        if (r.mode == 2) {
            EXPECT_EQ(child<QLabel>(&dlg, "lblNewPwd")->text(), "Enter &Password");
        }
        dlg.close();
    }
}

TEST_F(DialogTest, PasswordChecksKeepTheDialogOpen)
{
    frmPassword dlg;
    dlg.m_nPasswordMode = 0;
    dlg.m_sOldMatch = "old";
    dlg.show();
    auto* ok = child<QPushButton>(&dlg, "cmdOK");
    auto* oldBox = child<QLineEdit>(&dlg, "txtOldPwd");
    auto* newBox = child<QLineEdit>(&dlg, "txtNewPwd");
    auto* confirmBox = child<QLineEdit>(&dlg, "txtConfirmPwd");

    oldBox->setText("wrong");
    newBox->setText("new1");
    confirmBox->setText("new1");
    ok->click();
    EXPECT_EQ(Last().text, PasswordDialog::OldPasswordWrongText());
    EXPECT_FALSE(dlg.m_bOkSelected);
    EXPECT_TRUE(dlg.isVisible());

    oldBox->setText("old");
    confirmBox->setText("new2");
    ok->click();
    EXPECT_EQ(Last().text, PasswordDialog::ConfirmMismatchText());
    EXPECT_TRUE(dlg.isVisible());

    confirmBox->setText("new1");
    ok->click();
    EXPECT_TRUE(dlg.m_bOkSelected);
    EXPECT_EQ(dlg.m_sNewPwd, "new1");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Asked(), 2);
}

TEST(PasswordChecks, Table)
{
    struct Row { int16_t mode; const char* match; const char* o; const char* n; const char* c; int expect; };
    // expect: 0 accepted, 1 old wrong, 2 too long, 3 mismatch
    const Row rows[] = {
        {2, "x", "", "anything at all, even longer than 14", "", 0},
        {3, "pw", "pw", "", "", 0},           {3, "pw", "PW", "", "", 1},
        {1, "", "", "12345678901234", "12345678901234", 0},
        {1, "", "", "123456789012345", "123456789012345", 2},
        {1, "", "", "a", "b", 3},             {0, "pw", "pw", "a", "a", 0},
        {0, "pw", "", "a", "a", 1},           {0, "", "", "", "", 0},
    };
    for (const Row& r : rows) {
        PasswordRequest req;
        req.m_nPasswordMode = r.mode;
        req.m_sOldMatch = r.match;
        const QString m = PasswordDialog::Validate(req, {r.o, r.n, r.c});
        const QString want[] = {QString(), PasswordDialog::OldPasswordWrongText(), PasswordDialog::TooLongText(),
                                PasswordDialog::ConfirmMismatchText()};
        EXPECT_EQ(m, want[r.expect]) << r.mode << " " << r.n;
    }
}

TEST_F(DialogTest, PasswordWithoutWindowGoesToTheDialogService)
{
    PasswordRequest req;
    req.m_sTitle = "Database Password";
    req.m_nPasswordMode = 2;
    m_dialogs.Push(ScriptedDialogService::Text("typed"));
    PasswordResult r = PasswordDialog::Show(req);
    EXPECT_TRUE(r.m_bOkSelected);
    EXPECT_EQ(r.m_sNewPwd, "typed");
    EXPECT_EQ(Last().kind, DialogQuestion::Password);
    EXPECT_EQ(Last().title, "Database Password");
    r = PasswordDialog::Show(req); // nothing scripted: cancelled
    EXPECT_FALSE(r.m_bOkSelected);
}

TEST_F(DialogTest, ModePasswordIsAHash)
{
    EXPECT_FALSE(ModePassword::HasModePassword());
    EXPECT_FALSE(ModePassword::CheckModePassword(""));
    ASSERT_TRUE(ModePassword::WriteModePassword("s3cret"));
    EXPECT_TRUE(ModePassword::HasModePassword());
    EXPECT_TRUE(ModePassword::CheckModePassword("s3cret"));
    EXPECT_FALSE(ModePassword::CheckModePassword("s3creT"));
    QFile f(ModePassword::FilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    EXPECT_FALSE(stored.contains("s3cret"));
    EXPECT_TRUE(stored.startsWith("pbkdf2-sha256$100000$"));
    f.close();
    ASSERT_TRUE(ModePassword::WriteModePassword(""));
    EXPECT_FALSE(ModePassword::HasModePassword());
    // Same password, different salt, different record; both verify.
    const QString a = ModePassword::HashRecord("p", "salt-one", ModePassword::kRounds);
    const QString b = ModePassword::HashRecord("p", "salt-two", ModePassword::kRounds);
    EXPECT_NE(a, b);
    EXPECT_TRUE(ModePassword::VerifyRecord(a, "p"));
    EXPECT_TRUE(ModePassword::VerifyRecord(b, "p"));
    EXPECT_FALSE(ModePassword::VerifyRecord("garbage", "p"));
    // Round counts outside the fixed bounds are refused before any work (2^31 - 1 would take hours).
    EXPECT_FALSE(ModePassword::VerifyRecord(ModePassword::HashRecord("p", "salt-one", 10), "p"));
    EXPECT_FALSE(ModePassword::VerifyRecord("pbkdf2-sha256$2147483647$73616c74$" + QString(64, '0'), "p"));
}

TEST_F(DialogTest, DrawErrorDialogButtons)
{
    struct Row { int16_t type; const char* button; bool tick; int16_t result; };
    const Row rows[] = {{1, "cmdIgnore", false, 1}, {1, "cmdIgnoreAll", false, 2}, {1, "cmdAbort", false, 3},
                        {1, "cmdIgnore", true, 1},  {2, "cmdOK", false, 1},        {2, "cmdOK", true, 2}};
    for (const Row& r : rows) {
        DrawErrorRequest req;
        req.sCaption = AppInfo::ProgramTitle() + " Bar Code";
        req.sMsg = "Invalid rotation specified";
        req.bIncludeDontShow = true;
        req.sMore = "For this label:";
        req.nButtonType = r.type;
        frmErrDraw dlg(req);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), req.sCaption + " - ") << "no label is open";
        EXPECT_EQ(child<QLabel>(&dlg, "lblMsg")->text(), req.sMsg);
        auto* chk = child<QCheckBox>(&dlg, "chkDontShow");
        EXPECT_TRUE(chk->isVisible());
        EXPECT_EQ(chk->text(), "For this label: " + frmErrDraw::DontShowText());
        EXPECT_EQ(child<QPushButton>(&dlg, "cmdIgnore")->isVisible(), r.type == 1);
        EXPECT_EQ(child<QPushButton>(&dlg, "cmdIgnoreAll")->isVisible(), r.type == 1);
        EXPECT_EQ(child<QPushButton>(&dlg, "cmdAbort")->isVisible(), r.type == 1);
        EXPECT_EQ(child<QPushButton>(&dlg, "cmdOK")->isVisible(), r.type == 2);
        chk->setChecked(r.tick);
        child<QPushButton>(&dlg, r.button)->click();
        EXPECT_EQ(dlg.m_nResult, r.result) << r.button;
    }
    DrawErrorRequest quiet;
    frmErrDraw dlg(quiet);
    dlg.show();
    EXPECT_FALSE(child<QCheckBox>(&dlg, "chkDontShow")->isVisible());
}

TEST_F(DialogTest, DrawErrorRepeatWithinTwoSeconds)
{
    Clock::ScopedFix fix(QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0)));
    QList<DrawErrorRequest> shown;
    ScriptedCoreDialogs coreDialogs;
    coreDialogs.drawError = [&](const DrawErrorRequest& r) {
        shown << r;
        Clock::Advance(500); // the user reads for half a second
        return DrawErrorDialog::kAbort;
    };
    EXPECT_EQ(Globals1::fnbShowDrawError("Bar Code", "msg A", 30000, false, "", 1), 3);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].sCaption, AppInfo::ProgramTitle() + " Bar Code");
    Clock::Advance(1999);
    EXPECT_EQ(Globals1::fnbShowDrawError("Bar Code", "msg A", 30000, false, "", 1), 0); // same, < 2 s after closing
    EXPECT_EQ(Globals1::fnbShowDrawError("Bar Code", "msg B", 30000, false, "", 1), 3); // another message
    Clock::Advance(1000);
    EXPECT_EQ(Globals1::fnbShowDrawError("Bar Code", "msg B", 30000, false, "", 1), 0);
    Clock::Advance(1000);
    EXPECT_EQ(Globals1::fnbShowDrawError("Bar Code", "msg B", 30000, false, "", 1), 3); // 2 whole seconds
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(DialogTest, OptionsDialogLoadsAndStores)
{
    OptionsValues v;
    v.bShowWelcome = false;
    v.bShowNames = false;
    v.bPtrOneCopy = true;
    v.sQBCountry = "CA";
    v.bSendBarcodeAsBitmap = false;
    OptionsModel::WriteStored(v);

    frmOptions dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Options - ") << "no label is open";
    EXPECT_FALSE(child<QCheckBox>(&dlg, "chkShowWelcome")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&dlg, "chkShowNames")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&dlg, "chkPrinterOneCopy")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&dlg, "optQBCanada")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&dlg, "chkSendBarcodeAsBitmap")->isChecked());
    EXPECT_EQ(child<QCheckBox>(&dlg, "chkPromptForWizardUponFileNew")->text(),
              "Prompt for &Label Wizard upon 'File\\New'");
    EXPECT_EQ(child<QCheckBox>(&dlg, "chkShowNames")->text(), "&Show Object names when selected");
    EXPECT_EQ(child<QGroupBox>(&dlg, "fraQBSelection")->title(), "QuickBooks\u00AE Selection");
    EXPECT_EQ(child<QRadioButton>(&dlg, "optQBUnitedStates")->text(), "United States");
    EXPECT_EQ(child<QCheckBox>(&dlg, "chkSendBarcodeAsBitmap")->text(), "Send bar code as bitmap to printer");
    EXPECT_EQ(child<QCheckBox>(&dlg, "chkShowBgWarning")->text(), "Show reminder when connecting to &QuickBooks\u00AE");
    EXPECT_EQ(child<QPushButton>(&dlg, "cmdPassword")->text(), "Set Passwor&d");

    child<QCheckBox>(&dlg, "chkShowWelcome")->setChecked(true);
    child<QRadioButton>(&dlg, "optQBUnitedStates")->setChecked(true);
    child<QCheckBox>(&dlg, "chkSendBarcodeAsBitmap")->setChecked(true);
    child<QPushButton>(&dlg, "cmdOK")->click();
    EXPECT_TRUE(dlg.m_bOkSelected);

    const OptionsValues s = OptionsModel::ReadStored();
    EXPECT_TRUE(s.bShowWelcome);
    EXPECT_FALSE(s.bShowNames);
    EXPECT_EQ(s.sQBCountry, "US");
    QString country, writeToDC;
    EXPECT_TRUE(ini::ReadEntryValue(Settings::RegistryRoot::LocalMachine, OptionsModel::kQBSelectionKey, "Country",
                                    country));
    EXPECT_EQ(country, "US");
    EXPECT_TRUE(ini::ReadEntryValue(Settings::RegistryRoot::CurrentUser, OptionsModel::kDrawingKey, "Write To DC",
                                    writeToDC));
    EXPECT_EQ(writeToDC, "0");
    EXPECT_EQ(ini::ReadIniValue("config", "ShowWelcome", "x"), "-1");
}

TEST_F(DialogTest, OptionsPasswordAndPlivantGuard)
{
    QList<PasswordRequest> asked;
    QString answer = "pw1";
    bool accept = true;
    ScriptedCoreDialogs coreDialogs;
    coreDialogs.password = [&](const PasswordRequest& r) {
        asked << r;
        return PasswordResult{accept, r.m_nPasswordMode == 3 ? QString() : answer};
    };
    frmOptions dlg;
    dlg.show();
    auto* pw = child<QPushButton>(&dlg, "cmdPassword");
    pw->click(); // no password yet: mode 1 sets one
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].m_nPasswordMode, 1);
    EXPECT_TRUE(ModePassword::CheckModePassword("pw1"));
    EXPECT_EQ(pw->text(), "Change Passwor&d");

    pw->click(); // mode 0 with a verifier of the stored hash
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].m_nPasswordMode, 0);
    ASSERT_TRUE(bool(asked[1].m_fnOldMatches));
    EXPECT_TRUE(asked[1].m_fnOldMatches("pw1"));
    EXPECT_FALSE(asked[1].m_fnOldMatches("nope"));
    EXPECT_TRUE(asked[1].m_sOldMatch.isEmpty());

    auto* plivant = child<QCheckBox>(&dlg, "chkPlivant");
    const bool before = plivant->isChecked();
    accept = false;
    plivant->click(); // refused: the box goes back
    EXPECT_EQ(asked.back().m_nPasswordMode, 3);
    EXPECT_EQ(plivant->isChecked(), before);
    accept = true;
    plivant->click();
    EXPECT_EQ(plivant->isChecked(), !before);
}

TEST_F(DialogTest, AboutBox)
{
    frmAbout dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "About " + AppInfo::ProgramTitle());
    EXPECT_EQ(child<QLabel>(&dlg, "lblMain")->text(),
              AppInfo::ProgramTitle() + " " + AppInfo::VersionText() + " (Build 691)");
    EXPECT_TRUE(child<QLabel>(&dlg, "lblCopyright")->text().startsWith("Copyright 1998-"));
    EXPECT_EQ(child<QLabel>(&dlg, "lblLegal")->text(), PtText("ID_ZXDLGS_WARNING_COPYRIGHT"));
    EXPECT_TRUE(child<QLabel>(&dlg, "lblLegal")->text().startsWith("Warning: "));
}

TEST_F(DialogTest, AboutWithoutWindowGoesToTheDialogService)
{
    CoreWindows::ShowAbout();
    EXPECT_EQ(Last().title, CoreWindows::AboutCaption());
    EXPECT_TRUE(Last().text.startsWith(CoreWindows::AboutMainText()));
    EXPECT_FALSE(CoreWindows::ShowOptions());
}

TEST_F(DialogTest, RegisteredWindowsAnswerThroughTheirDialogs)
{
    QWidget owner;
    CoreUi::RegisterCoreWindows(&owner);
    // Answer each modal window as it opens.
    // Answer each modal window once it is open (polled, since the callers let events run first).
    auto answer = [&owner](const char* dialog, const char* button) {
        auto* timer = new QTimer(&owner);
        QObject::connect(timer, &QTimer::timeout, [timer, dialog, button] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            timer->stop();
            timer->deleteLater();
            EXPECT_EQ(w->objectName(), dialog);
            auto* b = w->findChild<QPushButton*>(button);
            ASSERT_NE(b, nullptr);
            b->click();
        });
        timer->start(5);
    };
    answer("frmErrDraw", "cmdIgnoreAll");
    EXPECT_EQ(Globals1::fnbShowDrawError("T", "registered", 30001, false, "", 1), 2);
    answer("frmAbout", "cmdOK");
    CoreWindows::ShowAbout();
    answer("frmOptions", "cmdCancel");
    EXPECT_FALSE(CoreWindows::ShowOptions());
    answer("frmMsgBaux", "cmdNo");
    bool ticked = true;
    EXPECT_EQ(MsgBaux_Bas::MsgBaux(4, "Title", "Question?", "", ticked), 7);
    EXPECT_FALSE(ticked);
    answer("frmPassword", "cmdCancel");
    EXPECT_FALSE(PasswordDialog::Show(PasswordRequest{}).m_bOkSelected);

    // The trace window receives the lines while it is shown.
    CoreWindows::ShowTrace(true);
    EXPECT_TRUE(CoreWindows::IsTraceShown());
    m_trace->Log("to the window");
    auto* trace = owner.findChild<frmTrace*>("frmTrace");
    ASSERT_NE(trace, nullptr);
    auto* list = child<QListWidget>(trace, "lstTrace");
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().endsWith(" - to the window"));
    CoreWindows::ShowTrace(false);
    EXPECT_FALSE(CoreWindows::IsTraceShown());
    CoreUi::UnregisterCoreWindows();
    EXPECT_EQ(m_trace->TraceWindow(), nullptr);
}

TEST_F(DialogTest, MsgBauxWindow)
{
    frmMsgBaux dlg(MsgBauxRequest{0, "T", "Message", "Don't ask again"});
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "T");
    EXPECT_TRUE(child<QPushButton>(&dlg, "cmdOK")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&dlg, "cmdYes")->isVisible());
    auto* chk = child<QCheckBox>(&dlg, "chkBox");
    EXPECT_TRUE(chk->isVisible());
    chk->setChecked(true);
    child<QPushButton>(&dlg, "cmdOK")->click();
    EXPECT_EQ(dlg.m_result.nButton, 1);
    EXPECT_TRUE(dlg.m_result.bTicked);

    bool ticked = true;
    m_dialogs.PushResult(Vb::vbYes);
    EXPECT_EQ(MsgBaux_Bas::MsgBaux(4, "T", "Sure?", "box", ticked), 6);
    EXPECT_FALSE(ticked);
    EXPECT_EQ(Last().buttons, Vb::vbYesNo);
}

// A file of the earlier layout (n, then pairs k, c + k) is read once and replaced by the hash.
TEST_F(DialogTest, AnEarlierModePasswordFileBecomesAHash)
{
    const auto write = [](const QByteArray& bytes) {
        QFile f(ModePassword::FilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<QString> want;
    } rows[] = {
        {"no password", QByteArray(1, '\0'), QString()},
        {"three characters, any offsets", QByteArray("\x03\x00" "a\x10" "r\xff\xff", 7), QStringLiteral("ab") + QChar(0)},
        {"offset byte 200", QByteArray("\x01\xc8\xff", 3), QStringLiteral("7")},
        {"too short", QByteArray("\x02\x01" "b", 3), std::nullopt},
        {"c below k", QByteArray("\x01\x05\x01", 3), std::nullopt},
        {"a hash record", QByteArray("pbkdf2-sha256$100000$00$00"), std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ModePassword::DecodeLegacy(r.bytes), r.want) << r.name;

    write(QByteArray("\x03\x01" "t\x02" "v\x00" "p", 7));   // "stp": t less 1, v less 2, p
    EXPECT_TRUE(ModePassword::HasModePassword());
    QFile f(ModePassword::FilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("pbkdf2-sha256$100000$"));
    f.close();
    EXPECT_TRUE(ModePassword::CheckModePassword(QStringLiteral("stp")));
    EXPECT_FALSE(ModePassword::CheckModePassword(QStringLiteral("stq")));

    write(QByteArray(1, '\0'));
    EXPECT_FALSE(ModePassword::HasModePassword());
    EXPECT_FALSE(QFile::exists(ModePassword::FilePath()));
}

TEST_F(DialogTest, TitlesNameTheCurrentLabel)
{
    DocumentObjects doc;
    doc.g_Label = std::make_shared<classLabel>();
    doc.g_Label->LabFN = QStringLiteral("/tmp/labels/Ship.lab");
    CurrentDocument::PointAt(doc);
    struct Restore {
        ~Restore() { CurrentDocument::PointAt(DocumentObjects()); }
    } restore;

    frmPassword pwd;
    pwd.m_sTitle = "Database Password";
    pwd.m_nPasswordMode = 2;
    for (int i = 0; i < 2; ++i) {   // shown again: the name is not added twice
        pwd.show();
        EXPECT_EQ(pwd.windowTitle(), "Database Password - Ship.lab");
        pwd.hide();
    }
    frmPassword plain;
    plain.show();
    EXPECT_EQ(plain.windowTitle(), "Password - Ship.lab");
    frmOptions options;
    EXPECT_EQ(options.windowTitle(), "Options - Ship.lab");
    DrawErrorRequest req;
    req.sCaption = AppInfo::ProgramTitle() + " Bar Code";
    frmErrDraw err(req);
    EXPECT_EQ(err.windowTitle(), req.sCaption + " - Ship.lab");
}

}
