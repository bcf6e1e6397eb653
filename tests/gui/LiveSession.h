#pragma once
// The program's start-up in this test process, its windows on the test display.

#include "app/StartMDI.h"
#include "platform/DialogService.h"
#include "platform/ui/QtDialogService.h"
#include "tests/gui/LiveDisplay.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

class frmChild;
class frmMain;
class QAction;
class QWidget;

class LiveSession : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program with these arguments (after "-Q") and shows its main window.
    void Start(const QStringList& args);
    frmMain& Main() const;
    frmChild* Child() const;
    // A widget's place on the screen.
    static QRect ScreenRect(const QWidget* w);
    // The main window's toolbar button of a tool, or null.
    QWidget* ToolButton(QAction* tool) const;
    static QImage GrabWidget(const QWidget* w);
    // The folder of this test's files.
    QString Folder() const;
    // Every row of a label file's object table, each value SQL-quoted.
    static QStringList ObjectRows(const QString& labPath);

    // The real dialogs: questions and file choosers are windows the keys reach.
    QtDialogService m_dialogs;
    ScopedDialogService m_scopedDialogs{&m_dialogs};
    std::unique_ptr<StartMDI::Session> m_session;
};
