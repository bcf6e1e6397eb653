#pragma once
// frmEDSPreview: the External Data Preview window, a small tool window listing
// at most 200 records of the document's default query.

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class classEDSPreview;
namespace source {
class Recordset;
}

class frmEDSPreview : public QDialog {
    Q_OBJECT
public:
    frmEDSPreview(classEDSPreview& owner, QWidget* parent);
    ~frmEDSPreview() override;

    void Form_Load();
    void PopulateDataGrid();
    void ChangePreviewData(int32_t lngRow);
    void RepopulateAtomsWithPreviewData();
    void OnTop();
    void cmdClose_Click();
    void lvwMain_ItemClick(QTreeWidgetItem* item);
    source::Recordset* Records() const { return m_oRS.get(); }

    QLabel* lblInstruction = nullptr;
    QTreeWidget* lvwMain = nullptr;
    QLabel* lblAllRecsNotShown = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void GetRefsToRsAndFields();
    void InitColumns();
    void LoadMyResStrings();
    void saveSettings();

    classEDSPreview& m_owner;
    std::shared_ptr<source::Recordset> m_oRS;
    bool m_bLoaded = false;
};
