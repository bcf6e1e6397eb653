/*
 * Builds the About box: three wrapped texts above an OK button that closes it. The constructor
 * makes the widgets and lays them out, then LoadMyResStrings fills in the title, the texts and the
 * button.
 */
#include "core/ui/frmAbout.h"

#include "core/CoreDialogs.h"
#include "text/PtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        return l;
    };
    lblMain = label("lblMain");
    lblCopyright = label("lblCopyright");
    lblLegal = label("lblLegal");
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMain);
    layout->addWidget(lblCopyright);
    layout->addWidget(lblLegal);
    layout->addLayout(buttons);
    // Must follow the creation of the widgets, as it writes through their pointers.
    LoadMyResStrings();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Only replaces texts, so it can run again on an open dialog without adding widgets or
// connections.
void frmAbout::LoadMyResStrings()
{
    setWindowTitle(CoreWindows::AboutCaption());
    lblMain->setText(CoreWindows::AboutMainText());
    lblCopyright->setText(CoreWindows::AboutCopyrightText());
    lblLegal->setText(CoreWindows::AboutLegalText());
    cmdOK->setText(PtText("ID_BTN_OK"));
}
