#pragma once
// The label wizard's view of the current document: the current-document references, the
// document window that shows it and the shared commands of that window.

#include "wizard/ILabelWizardDocument.h"

class frmChild;

class LabelWizardDocument : public ILabelWizardDocument {
public:
    // The first document window whose document is the current document (null: none).
    static frmChild* FindMyLabelWindow();

    QString LabFN() const override;
    QList<WizardObject> Objects() const override;
    WizardLayoutInfo Layout() const override;
    QString PrinterName() const override;
    bool EdsIfGoodToGo() override;
    QString EdsTypeName() const override;
    QString EdsPrettyName() const override;
    QString EdsTablesSummary() const override;
    bool EdsIsODBC() const override;
    bool EdsIsQuickBook() const override;
    void UndoClear() override;
    void PrepareDataSource() override;
    void UnSelectAll() override;
    void DeleteObject(const WizardObject& obj) override;
    void InsertNewObject(int16_t nType) override;
    void RepositionAndRedraw(const WizardObject& obj) override;
    void ShowSrcForm(const WizardObject& obj) override;
    int32_t ShowExamples() override;
    void PageSetup() override;
    void DataSourceWizard() override;
    void ViewData() override;
    bool SaveTheFile() override;
    void FilePrint(IProgressPrinting& progress) override;
    void FilePrintPreview(IProgressPrinting& progress) override;
    std::optional<QImage> SurfacePicture() const override;
    std::optional<WizardWindowPlaces> WindowPlaces() const override;
};
