#pragma once
// frmODBCChooser: picks one of the driver manager's data sources (SQLDataSources)
// with a user name and a password. The connect text it gives holds no password;
// the password goes to the connection only.

#include "data/DataWindowService.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmODBCChooser : public QDialog {
    Q_OBJECT
public:
    explicit frmODBCChooser(QWidget* parent = nullptr);

    // Lists the data sources again (user ones first).
    void LoadDataSources();
    // The choice as the controls hold it; nothing without a data source.
    std::optional<OdbcChoice> Choice() const;
    // Shows the chooser modally; nothing when cancelled. The installed data windows may answer
    // instead (tests).
    static std::optional<OdbcChoice> Choose(QWidget* parent);

    QLabel* lblDataSources = nullptr;
    QTreeWidget* lstDataSources = nullptr;
    QLabel *lblUser = nullptr, *lblPassword = nullptr;
    QLineEdit *txtUser = nullptr, *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
};
