#include "printers/ui/ThermalSettingsUi.h"

#include "core/FileDialogs.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "printers/CommCfg_Bas.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ThermalSettingsUi {

int ShowDestinations(const std::array<QRadioButton*, 3>& opt, const QString& sPort, int nStored)
{
    classPBoss* boss = ProgramObjects::PBoss();
    opt[1]->setEnabled(boss && boss->GetNWPspooled(sPort));
    opt[0]->setEnabled(Globals1::fnbIsDirectPort(sPort));
    opt[2]->setEnabled(true);
    const int pick = (nStored >= 1 && nStored <= 3 && opt[size_t(nStored - 1)]->isEnabled()) ? nStored - 1 : 2;
    opt[size_t(pick)]->setChecked(true);
    return pick;
}

void EnableForDestination(int index, const QString& sPort, QLineEdit* txtFile, QPushButton* cmdFile,
                          QPushButton* cmdComSettings)
{
    txtFile->setEnabled(index == 2);
    cmdFile->setEnabled(index == 2);
    cmdComSettings->setEnabled(index == 0 && sPort.left(3).toUpper() == QLatin1String("COM"));
}

bool EditPortSettings(const QString& sPrinter, const QString& sPort, QString& sSettings, int16_t& nFlow)
{
    QString s = sSettings;
    int16_t flow = nFlow;
    if (!CommCfg_Bas::ShowCommCfg(sPrinter, sPort, s, flow))
        return false;
    sSettings = s;
    nFlow = flow;
    return true;
}

void BrowseOutputFile(QLineEdit* txtFile, const QString& sTitle)
{
    bool cancelled = false;
    const QString f = Globals1::TextFile_ShowDlg(sTitle, txtFile->text(), cancelled);
    if (!cancelled)
        txtFile->setText(f);
}

void Guard(const QString& sForm, const char* handler, const std::function<void()>& body)
{
    classTrace::Guarded(sForm + QString::fromLatin1(handler) + QStringLiteral("()"), body);
}

QString SetupTitle(const QString& sPrinterName, const QString& sPrinterSetup)
{
    return sPrinterName + u' ' + sPrinterSetup;
}

QString FieldCaption(const QString& sTitle) { return sTitle + QStringLiteral(" :"); }

void SelectAllOnFocus(QWidget* form, const QList<QLineEdit*>& keepCaret)
{
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (!keepCaret.contains(e))
            CommonForm::SelectAllOnFocus(e);
}

void KeyPreview(QWidget* form, const std::function<bool(const QKeyEvent&)>& handler)
{
    if (!form || !handler)
        return;
    class Preview : public QObject {
    public:
        Preview(QWidget* f, std::function<bool(const QKeyEvent&)> h) : QObject(f), m_handler(std::move(h)) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            return e->type() == QEvent::KeyPress && m_handler(*static_cast<QKeyEvent*>(e));
        }

    private:
        std::function<bool(const QKeyEvent&)> m_handler;
    };
    auto* preview = new Preview(form, handler);
    for (QWidget* w : form->findChildren<QWidget*>())
        w->installEventFilter(preview);
}
}
