#pragma once
// The draw width picker: six sample lines and a Cancel row; a click on a line gives its pen
// width in pixels.

#include <QDialog>

class QLabel;
class QPushButton;

class frmLineWidth : public QDialog {
    Q_OBJECT
public:
    explicit frmLineWidth(QWidget* parent = nullptr);

    float m_fFormLeft = 0;      // screen twips; the window is centred when either is 0
    float m_fFormTop = 0;
    int16_t m_nReturnWidth = 0;

    QLabel* picArea = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void picArea_MouseMove(float y);
    void picArea_MouseDown(float y);
    void cmdCancel_Click();
    // The highlighted row (0: none).
    int16_t HighlightedRow() const { return m_nHighlight; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void paintRows();
    int16_t m_nHighlight = 0;
};

namespace LineWidthBas {
// Shows the picker modally at left, top (screen twips) and returns the chosen width; 0 when
// cancelled.
int16_t PickLineWidth(float fLeft, float fTop);
}
