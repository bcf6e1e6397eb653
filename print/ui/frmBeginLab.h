#pragma once
// The beginning-label dialog: the current sheet to scale with its positions
// numbered in print order; the user picks the first label of the job with the
// mouse, the keys or typed row and column.

#include "print/BeginLabel_Bas.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class frmBeginLab : public QDialog {
    Q_OBJECT
public:
    explicit frmBeginLab(QWidget* parent = nullptr);

    int16_t m_nRowZB = 0;
    int16_t m_nColZB = 0;
    bool m_bPhoneBookOrder = false;
    QString m_sOrderLabels;
    bool m_bOK_selected = false;
    int16_t nPrintMode = 0;

    QLabel* lblInstructions;
    QWidget* picDisplay;
    QGroupBox* Frame1;
    QLabel* lblRows;
    QLineEdit* txtRows;
    QLabel* lblColumns;
    QLineEdit* txtColumns;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QTimer* tmrLoad;

    void Form_Load();
    // Clamps the selection, redraws the sheet and writes the boxes.
    void InitAll();
    void picDisplay_MouseDown(const QPointF& pixel);
    void cmdOK_Click();
    void cmdCancel_Click();
    const BeginLabel_Bas::Sheet& Sheet() const { return m_sheet; }
    // The page's corner and the pixels an inch in picDisplay.
    QPointF PageOrigin() const;
    double PixelsPerInch() const;

    // Shows the dialog modally; true (and the row and column set) when the user confirmed.
    static bool Choose(const QString& sOrderLabels, bool bPhoneBook, int16_t& nRowZB, int16_t& nColZB, int16_t nPrintMode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The dialog's own keys, before the control that has the focus; true when taken.
    bool previewKey(const QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(QLineEdit* box, int16_t& value, const char* handler);
    BeginLabel_Bas::Sheet m_sheet;
    bool m_bLoading = false;
    bool m_bTextFocus = false;
};
