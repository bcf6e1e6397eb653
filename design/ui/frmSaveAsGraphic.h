#pragma once
// The export dialog of a barcode image: the symbology and value, the target format and the
// horizontal and vertical resolution (dots per inch under locale 1033, dots per centimetre
// otherwise), then the save-file dialog. It stays loaded between the passes of one export.

#include "design/classGraphics.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSaveAsGraphic : public QDialog, public IExportImageDialog {
    Q_OBJECT
public:
    explicit frmSaveAsGraphic(QWidget* parent = nullptr);

    // The document window's "Export as Image File": the selected barcode through this dialog.
    static void ExportSelected(QWidget* parent);

    // IExportImageDialog
    bool Run(const ExportImageRequest& request, ExportImageChoice& choice) override;
    void Message(const QString& sText) override;

    void LoadMyResStrings();
    bool fnbResolutionOK();
    QString fnGetExportFileName();
    void OKButton_Click();
    void CancelButton_Click();
    void Help_Click();
    // A box's resolution in whole dots per inch (the dialog's unit converted).
    int32_t ResolutionDpi(const QLineEdit* box) const;
    bool DotsPerInch() const { return m_bDpi; }

    QGroupBox* Frame1 = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblTypeData = nullptr;
    QLabel* lblValue = nullptr;
    QLabel* lblValueData = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* lblFormat = nullptr;
    QComboBox* cbTargetFormat = nullptr;
    QLabel* lblResolution = nullptr;
    QLabel* lblHorizontal = nullptr;
    QLineEdit* editXres = nullptr;
    QLabel* lblBy = nullptr;
    QLabel* lblVertical = nullptr;
    QLineEdit* editYres = nullptr;
    QLabel* lblPixels = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* Help = nullptr;
    bool bCanceled = true;

private:
    bool m_bDpi = true;
    QString m_sFileName;   // the save-file dialog's name: offered, then chosen
    QString m_sInitDir;
    QString m_sChosen;
};
