#pragma once
// The settings screen of an office printer (a CUPS queue): paper, orientation,
// copies, paper source and the options of the queue's driver, seeded from the
// document's printer. OK hands the choices back; Cancel changes nothing.

#include "platform/CupsQueues.h"
#include "print/classPrinterMDI.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QFormLayout;

class frmQueueSetup : public QDialog {
    Q_OBJECT
public:
    frmQueueSetup(const classPrinterMDI& printer, const CupsQueues::Capabilities& caps,
                  const QList<CupsQueues::QueueOption>& options, QWidget* parent = nullptr);

    QComboBox* cboPaper;
    QLineEdit* txtWidth;
    QLineEdit* txtHeight;
    QComboBox* cboOrientation;
    QLineEdit* txtCopies;
    QComboBox* cboSource;
    QList<QComboBox*> cboOptions;   // one per driver option, objectName "cboOption_" + keyword
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void Seed(const classPrinterMDI::QueueSettings& s);
    classPrinterMDI::QueueSettings Result() const;

    // OK: a user-defined paper size out of range is refused with a message; else the dialog closes.
    void cmdOK_Click();

    // Shows the queue's screen modally on the settings: 1 (and the settings taken) after OK, 0
    // after Cancel, -1 when the queue cannot be asked what it offers (nothing shown).
    static int16_t Show(QObject* oForm, const classPrinterMDI& printer, classPrinterMDI::QueueSettings& io);

private:
    QList<CupsQueues::QueueOption> m_options;
};
