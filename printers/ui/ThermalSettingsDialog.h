#pragma once
// What the settings dialogs of the three thermal printers (ZPL II, EPL2,
// KRX) share: the controls all of them edit (resolution, copies and stock
// size of the printer; the label's print mode; where the output goes), the
// tab control, the destination page, the button row, the handlers that do
// the same in each, and the writing of the destination on OK. The serial
// settings are stored as soon as the serial window is confirmed; everything
// else is written on a successful OK (Restore Defaults waits for it too), so
// Cancel, Esc and the close box leave the rest as the dialog found it.

#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class ThermalPrinterSettings;
class classUnits;
class QGroupBox;
class QHBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

class ThermalSettingsDialog : public QDialog {
    Q_OBJECT
public:
    QGroupBox* fraGlobal = nullptr;
    QGroupBox* fraLabSpecific = nullptr;
    QGroupBox* fraDest = nullptr;
    QLineEdit* txtMaxCopies = nullptr;
    QLineEdit* txtPrinterResH = nullptr;
    QLabel* lblPageWidth = nullptr;
    QLineEdit* txtPageWidth = nullptr;
    QLabel* lblPageHeight = nullptr;
    QLineEdit* txtPageHeight = nullptr;
    QComboBox* cboNWP_Opt = nullptr;
    std::array<QRadioButton*, 3> optNWP_Dest{};
    QPushButton* cmdComSettings = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdFile = nullptr;
    QPushButton* cmdReset = nullptr;   // cmdReset(0)
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdComSettings_Click();
    void cmdFile_Click();
    void cmdReset_Click();
    void optNWP_Dest_Click(int index);
    // The destination chosen: 1 port, 2 spooler, 3 file, 0 none.
    int16_t ChosenDest() const;

    // Loads every control from the driver (the label's defaults after Restore Defaults).
    virtual void InitControls() = 0;
    // Checks the boxes; when all pass, writes every value and returns true.
    virtual bool ValidateAndPersist() = 0;

protected:
    // sForm: the dialog's name (objectName and trace prefix); nHelp: its help topic.
    ThermalSettingsDialog(ThermalPrinterSettings& driver, const QString& sForm, int16_t nHelp, QWidget* parent);

    template <class W>
    static W* make(QWidget* parent, const QString& name)
    {
        auto* w = new W(parent);
        w->setObjectName(name);
        return w;
    }
    // The next free row of a grid filled row by row.
    static int nextRow(const QGridLayout* grid);
    // A caption (aligned by captionAlign), its field and an optional footer as the grid's next row.
    static void addRow(QGridLayout* grid, QWidget* caption, QWidget* field, QWidget* footer = nullptr,
                       Qt::Alignment captionAlign = {});
    // The current document's units (inches when there is none).
    static const classUnits& docUnits();

    // Runs a handler; an error is traced under the dialog's name and handler.
    void guard(const char* handler, const std::function<void()>& body);
    // The tab control (its three pages: printer, label, destination).
    QTabWidget* makeTabs(const QString& name);
    // Page 2: the destination choices with Port Settings, the file box and Browse.
    QVBoxLayout* makeDestinationPage();
    // OK, Cancel and Help at the right.
    QHBoxLayout* makeButtonRow();
    // Wires the shared controls to their handlers.
    void connectShared();
    // The texts every dialog shows alike: tabs, frames, destinations, buttons.
    void loadSharedTexts();
    // Resolution, copies, the print mode nOpt (the label's, or its default),
    // the file and the destination from the driver.
    void loadSharedValues(int16_t nOpt);
    // Every text box but those of keepCaret selects its whole text when it gets the focus.
    void selectAllOnFocus(const QList<QLineEdit*>& keepCaret = {});
    // The destination (with its file) to the driver.
    void writeDestination();

    QTabWidget* m_tabs = nullptr;
    QString m_sForm;   // "frmEPLSettings::"
    // Restore Defaults, pending until OK.
    bool m_bResetPending = false;

private:
    ThermalPrinterSettings& m_driver;
    int16_t m_nHelp;
};
