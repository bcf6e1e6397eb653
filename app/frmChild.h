#pragma once
// A document window: a child of the main window's MDI area that owns its document's objects
// (label, object list, units, grid, zoom, ... and its rulers). While it is the current document
// the thirteen current-document references point at its set; when it is deactivated or closed
// they go back to the stand-alone set.

#include "core/ProgramObjects.h"
#include "design/classRuler.h"

#include <QMdiSubWindow>
#include <functional>

class QPainter;
class QImage;
class classAtomCol;
class classLabel;

class frmChild : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit frmChild(QWidget* parent = nullptr);
    ~frmChild() override;

    int16_t GetInternalID() const { return m_nInternalID; }
    // True once the window has closed (it may wait for its deletion).
    bool IsClosed() const { return m_bClosed; }
    // Gives the window its document: nEvent 0 a new document, 1 open the file sFName.
    // False when the file was not opened (the window is then closed).
    bool PostLoadInit(int16_t nTask, int16_t nEvent, const QString& sFName, bool bAddToMRUList);
    void ChildSetTitle(bool bGiven, const QString& sGivenTitle);
    // True when the document has unsaved changes (nothing when bIgnoreDirty is set).
    bool AmIDirty() const;
    void SetIgnoreDirty(bool b);
    // The document's label file name (the label's, once the window has its document).
    QString LabFN() const;
    // The document and its object list (null until PostLoadInit, or when not available).
    classLabel* LabelLocal() const;
    classAtomCol* BucketLocal() const;
    // Saves the document through the registered saver; False when it was not saved.
    bool Save(bool bSaveAs);

    bool SetGlobalToLocal();
    void SetGlobalToStag();
    bool ZapMePlease();
    void Form_Activate();
    void Form_Deactivate();

    const DocumentObjects& LocalObjects() const { return m_local; }
    classRuler& RulerLocal() { return m_RulerLocal; }
    // Lays out the rulers and the label area for the current zoom and redraws them.
    void fnbDoEverything();
    // The ruler area with the label drawn at the current zoom (for tests and printing previews).
    QImage RenderSurface();

    // The program's document operations, registered by the application controller: reading a
    // label file into a window's objects (0 or an error status) and saving it (True on success).
    using FileReader = std::function<int16_t(frmChild&, const QString& sFName, bool bAddToMRUList)>;
    using FileSaver = std::function<bool(frmChild&, bool bSaveAs)>;
    static void SetFileReader(FileReader reader);
    static void SetFileSaver(FileSaver saver);
    // Draws the document's objects on the label area (painter in inches, origin at the label).
    using ObjectPainter = std::function<void(frmChild&, QPainter&)>;
    static void SetObjectPainter(ObjectPainter painter);

    float m_fVirtualBorderWidth = 4.0f;   // inches of white label area
    float m_fVirtualBorderHeight = 3.0f;

signals:
    void closedDocument(int16_t nID);

protected:
    void closeEvent(QCloseEvent* e) override;
    // A minimised window shows only the file name; restored, the full path.
    void changeEvent(QEvent* e) override;

private:
    class Surface;
    friend class Surface;
    void paintSurface(QPainter& p, const QSize& size);
    int16_t zoomPct() const;
    int16_t units() const;

    int16_t m_nInternalID = 0;
    DocumentObjects m_local;
    classRuler m_RulerLocal;
    Surface* picRuler = nullptr;
    QString m_sLabFN;
    bool m_bIgnoreDirty = false;
    bool m_bClosed = false;
};
