#pragma once
// The choose-layout dialog: two layouts of one family and type side by side, the differing rows
// in bold, a "Choose these settings" button under each. It has no close box: every answer is
// 1 (left) or 2 (right).

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class classLayout;

class frmChooseLayout : public QDialog {
    Q_OBJECT
public:
    explicit frmChooseLayout(QWidget* parent = nullptr);

    static constexpr int kRows = 12;
    QLabel* lblDirective = nullptr;
    std::array<QGroupBox*, 2> fraTitle{};
    std::array<QPushButton*, 2> cmdPick{};
    // Caption and value label of each row, per column (lblF_Family(i), lblFamily(i), ...).
    std::array<std::array<QLabel*, kRows>, 2> lblCaption{}, lblValue{};
    int16_t nReturnCode = 0;

    void SetAttributes(const classLayout& objOne, const QString& sOne, const classLayout& objTwo, const QString& sTwo,
                       int16_t nMode);
    // Asks the question modally: 1 for the first layout, 2 for the second.
    static int16_t Ask(const classLayout& objOne, const QString& sOne, const classLayout& objTwo, const QString& sTwo,
                       int16_t nMode);

private:
    void cmdPick_Click(int Index);
    void reject() override {}   // Escape and the close box do not answer
};
