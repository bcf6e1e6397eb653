#pragma once
// One toolbar control of the main window: a group of its toolbars (addressed by position from 1)
// whose arrangement is saved to and loaded from a file of its own. The layout holds, for each
// toolbar of the group, its dock area, its row in that area and its place in the row. Which
// toolbars are shown is not part of it (the application controller keeps that).

#include <QByteArray>
#include <QList>
#include <QString>

class QMainWindow;
class QToolBar;

class ToolbarControl {
public:
    ToolbarControl(QMainWindow* window, const QString& sName);

    const QString& Name() const { return m_sName; }
    // A new toolbar of the group, docked at the end of the area.
    QToolBar* AddToolbar(const QString& sObjectName, int area);
    int Count() const { return int(m_bars.size()); }
    // The toolbar at a position from 1; null outside 1..Count.
    QToolBar* Toolbars(int nIndex) const;

    // The layout as the window shows it now, and applied back. Apply throws VbError when the
    // text is not a layout of this control; nothing is moved then.
    QByteArray Layout() const;
    void ApplyLayout(const QByteArray& layout);

    // The layout written to a file (replaced atomically) and read from one. Both throw VbError:
    // a file that cannot be written, or one that is missing, unreadable or damaged.
    // A docked toolbar that its row cuts short (some tools only behind its overflow button)
    // starts a row of its own, with the toolbars after it in that row; whether any moved.
    bool WrapCutToolbars();

    void SaveLayout(const QString& sPath) const;
    void LoadLayout(const QString& sPath);

private:
    QMainWindow* m_window;
    QString m_sName;
    QList<QToolBar*> m_bars;
};
