#pragma once
// "External Data Source Links": the graphical link editor. Every selected
// table is a small movable, resizable list of its columns on a large canvas;
// dragging a column onto a column of another table links them, a right click
// on a link's ribbon offers to delete it. OK and the close box keep the edits;
// Cancel puts back the links of the opening.

#include "data/LinkGeometry.h"

#include <QDialog>
#include <QList>
#include <QListWidget>
#include <QStringList>
#include <memory>

class classEDS;
class clsLink;
class QAction;
class QLabel;
class QMimeData;
class QMenu;
class QPushButton;
class QScrollBar;
class frmLinks;

// One table's column list; drags carry the editor's own data only.
class LinkColumnList : public QListWidget {
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-veltrane-link-column";
    LinkColumnList(frmLinks& form, int nElement, QWidget* parent);
    int Element() const { return m_nElement; }
    // A drop at a point of the rows: true when it carried this editor's own data.
    bool DropData(const QMimeData* mime, const QPointF& pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    frmLinks& m_form;
    int m_nElement;
};

class frmLinks : public QDialog {
    Q_OBJECT
public:
    explicit frmLinks(classEDS& eds, QWidget* parent = nullptr);
    // Shows the editor modally; true when the user kept the edits with OK.
    static bool ShowLinks(classEDS& eds, QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;      // the view onto the canvas
    QWidget* Picture2 = nullptr;      // the canvas, three screens wide and high at first
    QScrollBar* HScroll1 = nullptr;   // 0 to 100 over the extent of the lists
    QScrollBar* VScroll1 = nullptr;
    QList<QFrame*> ListWindows;       // the captioned windows, element k-1 for table k
    QList<LinkColumnList*> List1;     // their lists
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QLabel* lblInstruction = nullptr;
    QMenu* munLink = nullptr;
    QAction* mnuLinkDelete = nullptr;

    QStringList TableNames() const { return m_sTableNames; }
    // The end points of a link in canvas twips; none when a table is not shown.
    std::optional<LinkGeometry::Ends> GetLinkXYs(const clsLink& link) const;
    // The link nearest a canvas point (twips), or with a tolerance the one whose drawn lines
    // pass within it; its key, or "".
    QString InterceptLink(const QPointF& pt, double tolerance = 0);
    QString SelectedLink() const { return m_sSelectedLink; }
    // The link drawn highlighted: the last one a press picked, until the links are next drawn
    // afresh (a list scrolled, moved or resized, the canvas scrolled, the delete question answered).
    QString HighlightedLink() const { return m_sHighlighted; }
    // A press on the canvas at a point in twips.
    void Picture2_MouseDown(const QPointF& pt, Qt::MouseButton button);
    // A right press over a list at a point in twips: when a link is drawn there, it is
    // selected and its menu offered (true); otherwise the list handles the press.
    bool LinkMenuAt(const QPointF& pt);
    void mnuLinkDelete_Click();
    // A drop of row nDragItem of list nDragList onto list nDropList at y twips
    // from the top of its rows.
    void List1_OLEDragDrop(int nDragList, int nDragItem, int nDropList, double y);
    void cmdCancel_Click();
    void cmdHelp_Click();
    void reject() override;   // Esc: Cancel
    static constexpr double kHitTolerance = 75;   // twips: five pixels, for presses over a list

    void paintCanvas(QPainter& p);
    // Lists dragged past the canvas's top or left edge come back to it; a view that shows none
    // of the lists comes back to them; the bars are enabled where a list lies outside the view;
    // the canvas grows to hold every list with room to move on.
    void SetupScrollBars();
    // The links drawn afresh, without the highlight.
    void RedrawAllLinks();
    void HScroll1_Change();
    void VScroll1_Change();
    const LinkGeometry::ScrollSetup& ScrollState() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void LoadMyResStrings();
    void SetupTableList(int k, const QString& sTitle, const LinkGeometry::Grid& grid);
    int GetTableIndex(const QString& sTable) const;
    int GetListIndex(const LinkColumnList* list, const QString& sColumn) const;
    LinkGeometry::ListPlace placeOf(int nElement) const;

    classEDS& m_eds;
    QStringList m_sTableNames;
    QList<std::pair<QString, std::shared_ptr<clsLink>>> m_colSavedLinks;
    QString m_sSelectedLink;
    QString m_sHighlighted;
    bool m_bCanceled = false;
    LinkGeometry::ScrollSetup m_scroll;
    bool m_bInScrollSetup = false;
};
