#include "core/ui/frmHelp.h"

#include "core/AppInfo.h"
#include "core/Globals2.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
QUrl urlOf(const QString& page)
{
    return page.startsWith(u':') ? QUrl(QStringLiteral("qrc") + page) : QUrl::fromLocalFile(page);
}
}

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setOpenExternalLinks(true);
    cmdBack = new QPushButton(tr("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdForward = new QPushButton(tr("&Forward"), this);
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    cmdContents = new QPushButton(tr("&Contents"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addWidget(cmdContents);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addLayout(buttons);
    top->addWidget(txtHelp);
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    connect(cmdBack, &QPushButton::clicked, txtHelp, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, txtHelp, &QTextBrowser::forward);
    connect(cmdContents, &QPushButton::clicked, this, [this] { SetPage(Globals2::HelpPageForID(0)); });
    connect(txtHelp, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    connect(txtHelp, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);
    connect(txtHelp, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(AppInfo::ProductName() + QStringLiteral(" Help - ") + txtHelp->documentTitle()); });
    resize(640, 560);
}

void frmHelp::SetPage(const QString& sPage) { txtHelp->setSource(urlOf(sPage)); }

QString frmHelp::Page() const
{
    const QUrl u = txtHelp->source();
    return u.scheme() == QLatin1String("qrc") ? u.toString().mid(3) : u.toLocalFile();
}

frmHelp* frmHelp::ShowPage(const QString& sPage, QWidget* parent)
{
    static QPointer<frmHelp> window;
    if (!window)
        window = new frmHelp(parent);
    window->SetPage(sPage);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
