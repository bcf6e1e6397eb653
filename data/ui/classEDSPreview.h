#pragma once
// classEDSPreview: the floating data preview of one document. It owns at most
// one frmEDSPreview, which lists the first records of the document's data
// source; a clicked row puts its record into the document's data-bound
// objects. While it is on, the document is in data preview mode.

#include <QPointer>
#include <cstdint>

class QWidget;
class classEDS;
class classAtomCol;
class classLabel;
class frmEDSPreview;

class classEDSPreview {
public:
    // The document the controller belongs to (its description, objects and label).
    struct Document {
        classEDS* eds = nullptr;
        classAtomCol* bucket = nullptr;
        classLabel* label = nullptr;
    };

    classEDSPreview();
    ~classEDSPreview();
    classEDSPreview(const classEDSPreview&) = delete;
    classEDSPreview& operator=(const classEDSPreview&) = delete;

    void SetDocument(const Document& d) { m_doc = d; }
    const Document& GetDocument() const { return m_doc; }

    bool IsInited() const { return m_bInited; }
    void InitClass();
    void UnInitClass();
    bool IsPreviewDataModeEnabled() const;
    void Hide();
    void SetFormLocation();
    void Show();
    bool IsVisible() const;
    void ReloadData();
    void ContextSwitchRefresh();
    void EnsureThatIShouldBeVisible();
    // The same for the current document's preview (the objects' deletion asks it).
    static void EnsureCurrentShouldBeVisible();
    void RepopulateAtomsWithPreviewData();
    frmEDSPreview* Window() const;

private:
    QPointer<frmEDSPreview> m_frmPreview;
    bool m_bInited = false;
    float m_fLeft = 0;
    float m_fTop = 0;
    Document m_doc;
    bool m_bUnIniting = false;
};
