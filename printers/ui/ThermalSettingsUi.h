#pragma once
// What the thermal printers' settings dialogs share: the destination choices
// (port, spooler, file) as the printer's port allows them, and the output
// file's Browse button.

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;
class QPushButton;
class QRadioButton;

namespace ThermalSettingsUi {
// Enables the port choice for a COM or LPT port, the spooler choice when the
// spooler reaches the port, the file choice always; selects the stored
// destination (1 to 3) when it is enabled, else File. The index selected.
int ShowDestinations(const std::array<QRadioButton*, 3>& opt, const QString& sPort, int nStored);
// The controls that go with the chosen destination: Port Settings for a COM
// port, the file box and Browse for File.
void EnableForDestination(int index, const QString& sPort, QLineEdit* txtFile, QPushButton* cmdFile,
                          QPushButton* cmdComSettings);
// The port settings dialog for a COM port; on OK the settings and flow take
// the choice and true is returned.
bool EditPortSettings(const QString& sPrinter, const QString& sPort, QString& sSettings, int16_t& nFlow);
// Asks for the output file, starting from the box's text; the box takes the choice.
void BrowseOutputFile(QLineEdit* txtFile, const QString& sTitle);
// Runs a form's event handler; an error is traced under sForm ("frmEPLSettings::"),
// the handler's name and "()".
void Guard(const QString& sForm, const char* handler, const std::function<void()>& body);
// The settings window's title: the printer's name, a blank and "Printer Setup", as they stand
// ("EPL2 Printer" gives "EPL2 Printer Printer Setup").
QString SetupTitle(const QString& sPrinterName, const QString& sPrinterSetup);
// A field's caption from a title: the title, a blank and a colon ("Label Stock Width: :").
QString FieldCaption(const QString& sTitle);
// Every text box of the form but those of keepCaret selects its whole text when it gets the focus.
void SelectAllOnFocus(QWidget* form, const QList<QLineEdit*>& keepCaret = {});
// The form sees a key press before the control that has the focus: handler gets every key
// pressed in the form's controls (those it has now) first; true keeps the key from the control.
void KeyPreview(QWidget* form, const std::function<bool(const QKeyEvent&)>& handler);
}
