#pragma once
// The drawing surface of a document window (picDraw): a widget over two images of its own
// size. The persistent picture keeps what the object list draws; the screen image is what the
// widget shows: the persistent picture with the temporary drawing of the mouse handler (rubber
// bands) on top. Drawing with AutoRedraw off goes onto the screen image and lasts until the
// next Refresh or Cls, as on a picture box. Both device contexts take label inches at the
// window's zoom, origin at the surface's top-left corner.

#include "model/IDesignSurface.h"
#include "platform/DeviceContext.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

class QMimeData;
#include <functional>
#include <memory>

class DesignSurface : public QWidget, public IDesignSurface {
    Q_OBJECT
public:
    // What the surface asks of its window.
    struct Owner {
        std::function<int16_t()> documentID;
        std::function<void()> drawVirtualDesignBorder;
        std::function<void(const QString&)> setErrorCaption;
        std::function<void()> commitInPlaceEdit;
        std::function<bool(classAtom&)> showInPlaceEditor;
    };
    explicit DesignSurface(QWidget* parent, Owner owner);
    ~DesignSurface() override;

    // The zoom (percent) of the surface's scale; the images follow the widget's size.
    void SetZoom(int16_t nZoomPct);
    int16_t Zoom() const { return m_nZoom; }
    // Screen pixels of one label inch at the zoom.
    double PixelsPerInch() const;
    // A widget position in label inches.
    QPointF ToInches(const QPointF& px) const;
    // The surface colour (button face).
    static QColor BackColor();

    // The persistent picture and what the widget shows.
    const QImage& Picture() const { return m_persist; }
    QImage ScreenImage();

    // The mouse and drop events, forwarded to the window (buttons 1 left, 2 right, 4 middle;
    // shift bits 1 Shift, 2 Ctrl, 4 Alt; positions in label inches).
    std::function<void(int16_t, int16_t, float, float)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void()> onDblClick;
    std::function<void(const QStringList&)> onDropFiles;
    // What a drop does with its data: local files go to onDropFiles (True); anything else is
    // refused (False).
    bool DropData(const QMimeData* data);

    // IDesignSurface
    int16_t SurfaceDocumentID() const override;
    DeviceContext& hdc() override;
    bool AutoRedraw() const override { return m_bAutoRedraw; }
    void SetAutoRedraw(bool b) override;
    void Cls() override;
    void Refresh() override;
    void SetMousePointer(int16_t nCode) override;
    int16_t MousePointer() const override { return m_nPointer; }
    bool SetMouseIcon(const QString& sIconFile) override;
    void SetToolTipText(const QString& sText) override;
    SurfaceSettings Settings() const override;
    void SetSettings(const SurfaceSettings& s) override;
    void SetErrorBCCaption(const QString& sCaption) override;
    void DrawVirtualDesignBorder() override;
    void CommitInPlaceEdit() override;
    bool ShowInPlaceEditor(classAtom& atom) override;

    // The Qt cursor of a pointer code (the custom icon for 99 once loaded; else the arrow).
    static Qt::CursorShape CursorShapeFor(int16_t nCode);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void syncScreen();
    void applyScale(DeviceContext& dc) const;
    static void copyState(const DeviceContext& from, DeviceContext& to);
    static void applySettings(DeviceContext& dc, const SurfaceSettings& s);

    Owner m_owner;
    QImage m_persist;
    QImage m_screen;
    std::unique_ptr<DeviceContext> m_dcPersist;
    std::unique_ptr<DeviceContext> m_dcScreen;
    bool m_bAutoRedraw = true;
    bool m_bPersistChanged = false;   // the screen image still lacks persistent drawing
    int16_t m_nZoom = 100;
    int16_t m_nPointer = 0;
    QCursor m_icon;
    bool m_bIcon = false;
    bool m_bDblClickPending = false;   // a double click waits for its release
};
