#pragma once
// The modeless trace window: the trace lines in a list, in pieces of 78 characters.

#include "core/classTrace.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class frmTrace : public QDialog, public ITraceWindow {
    Q_OBJECT
public:
    // Keeps at most this many pieces.
    static constexpr int kMaxPieces = 5000;

    explicit frmTrace(QWidget* parent = nullptr);

    QListWidget* lstTrace = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;

    bool IsTraceWindowShown() const override { return isVisible(); }
    void ShowTraceWindow(bool bShow) override { setVisible(bShow); }
    void AddTracePiece(const QString& sPiece) override;

private:
    void cmdClear_Click();
};
