/*
 * Lists the ODBC data sources, takes a user name and a password, and turns them into a connect
 * text with the password kept in a field of its own. The constructor builds the controls and fills
 * the list, and Choice reads them back without changing them. Choose is the modal way in: the
 * installed data windows are asked first, and the dialog runs only when they do not take the
 * question.
 */
#include "data/ui/frmODBCChooser.h"

#include "platform/source/OdbcSource.h"
#include "text/PtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// A value inside a connect text: braces when it holds a character that would end the entry.
QString ConnectValue(const QString& v)
{
    // Besides the characters that end or quote an entry, blanks at either end also call for
    // braces. "Sales" comes back as it is; " Sales" does not.
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('{')) && !v.contains(QLatin1Char('}'))
        && v.trimmed() == v)
        return v;
    // A closing brace inside the value is doubled, or it would end the quoted part early: a}b;c
    // becomes {a}}b;c}.
    return QLatin1Char('{') + QString(v).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}
}

frmODBCChooser::frmODBCChooser(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmODBCChooser"));
    setWindowTitle(QStringLiteral("Select Data Source"));
    auto* grid = new QGridLayout(this);
    lblDataSources = new QLabel(QStringLiteral("&Data Sources:"), this);
    lblDataSources->setObjectName(QStringLiteral("lblDataSources"));
    lstDataSources = new QTreeWidget(this);
    lstDataSources->setObjectName(QStringLiteral("lstDataSources"));
    lstDataSources->setRootIsDecorated(false);
    lstDataSources->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Driver"), QStringLiteral("Type")});
    lstDataSources->header()->setStretchLastSection(false);
    lstDataSources->setColumnWidth(0, 160);
    lstDataSources->setColumnWidth(1, 200);
    lblDataSources->setBuddy(lstDataSources);
    lblUser = new QLabel(QStringLiteral("&User Name:"), this);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    txtUser = new QLineEdit(this);
    txtUser->setObjectName(QStringLiteral("txtUser"));
    lblUser->setBuddy(txtUser);
    lblPassword = new QLabel(QStringLiteral("&Password:"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(txtPassword);
    cmdOK = new QPushButton(PtText("ID_BTN_OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(PtText("ID_BTN_CANCEL"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(lblDataSources, 0, 0, 1, 2);
    grid->addWidget(lstDataSources, 1, 0, 1, 2);
    grid->addWidget(lblUser, 2, 0);
    grid->addWidget(txtUser, 2, 1);
    grid->addWidget(lblPassword, 3, 0);
    grid->addWidget(txtPassword, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    resize(480, 340);
    // Without a current data source the click does nothing and the dialog stays open.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (Choice())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstDataSources, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    LoadDataSources();
}

void frmODBCChooser::LoadDataSources()
{
    // Cleared first, so that a repeated call does not list the sources twice.
    lstDataSources->clear();
    for (const source::OdbcDataSourceName& d : source::OdbcDataSources())
        new QTreeWidgetItem(lstDataSources, {d.name, d.description, d.user ? QStringLiteral("User") : QStringLiteral("System")});
    // The first row is made current so that OK works at once. An empty list leaves no current
    // item, and Choice then gives nothing.
    if (lstDataSources->topLevelItemCount() > 0)
        lstDataSources->setCurrentItem(lstDataSources->topLevelItem(0));
}

std::optional<OdbcChoice> frmODBCChooser::Choice() const
{
    const QTreeWidgetItem* item = lstDataSources->currentItem();
    if (!item)
        return std::nullopt;
    OdbcChoice c;
    // Source Sales with user ann gives "ODBC;DSN=Sales;UID=ann"; with an empty user name the UID
    // entry is left out altogether.
    c.connect = QStringLiteral("ODBC;DSN=") + ConnectValue(item->text(0));
    if (!txtUser->text().isEmpty())
        c.connect += QStringLiteral(";UID=") + ConnectValue(txtUser->text());
    // Passed on exactly as typed: it is not part of the connect text, so it needs no braces.
    c.password = txtPassword->text();
    return c;
}

std::optional<OdbcChoice> frmODBCChooser::Choose(QWidget* parent)
{
    // When the service answers, its choice is returned even if empty, which the caller sees as a
    // cancel.
    if (std::optional<OdbcChoice> choice; DataWindows().Current().ChooseOdbcSource(parent, choice))
        return choice;
    frmODBCChooser dlg(parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.Choice();
}
