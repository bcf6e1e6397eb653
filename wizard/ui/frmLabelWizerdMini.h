#pragma once
// The label wizard's tips window: a small window above all others with two tips for the page
// that sent the user to the document window, foldable to its Resume button, which brings the
// wizard back at that page.

#include <QDialog>

class ILabelWizardDocument;

class QLabel;
class QPushButton;

class frmLabelWizerdMini : public QDialog {
    Q_OBJECT
public:
    // doc: the document the tips are beside (null: the window is centred).
    explicit frmLabelWizerdMini(const ILabelWizardDocument* doc = nullptr, QWidget* parent = nullptr);
    ~frmLabelWizerdMini() override;

    // Before the window is shown: the page whose tips it shows.
    void PreloadSetTipsContext(int32_t intMajor, int32_t intMinor);
    // The load: texts, the folded state, tips, position.
    void Form_Load();
    void SetTipsExpanded(bool bShow);
    bool TipsExpanded() const { return m_bMax; }
    int32_t FullHeight() const { return m_lFullHeight; }

    QLabel* lblTipHdr1 = nullptr;
    QLabel* lblTip1 = nullptr;
    QLabel* lblTipHdr2 = nullptr;
    QLabel* lblTip2 = nullptr;
    QPushButton* cmdMax = nullptr;
    QPushButton* cmdMin = nullptr;
    QPushButton* cmdReturnToWizard = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void SetTipTexts();
    void PositionBesideLabel();
    void cmdReturnToWizard_Click();
    void Form_Unload();

    int32_t m_lTipsMajorTab = -1;
    int32_t m_lTipsMinorTab = -1;
    bool m_bMax = true;
    int32_t m_lFullHeight = 0;
    bool m_bUnloaded = false;
    const ILabelWizardDocument* m_doc = nullptr;
};
