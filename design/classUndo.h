#pragma once
// A document's bounded history of whole-label snapshots: every command that changes the design
// objects records one (named by its action kind, 1 to 39) just before it changes them.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class classAtomCol;

class classUndo {
public:
    classUndo();
    ~classUndo();
    classUndo(const classUndo&) = delete;
    classUndo& operator=(const classUndo&) = delete;

    void SetMax(int16_t nMax);
    // The depth, clamped to 0..5.
    int16_t GetMax() const;
    // Refreshes the Undo and Redo menu items and tools.
    void SetMenu();
    // Records the current document's objects as a new undo step of that kind.
    void Snapshot(int16_t nKind);
    void UndoClear();
    // Undoes (True) or redoes (False) one step.
    void UndoAction(bool bUndo);

    // The kind's text between apostrophes ("'Move'"); "Unknown" outside 1 to 39.
    static QString UndoTypeText(int16_t nKind);
    int UndoCount() const { return int(m_undo.size()); }
    int RedoCount() const { return int(m_redo.size()); }

private:
    void RedoClear();

    QList<std::shared_ptr<classAtomCol>> m_undo;   // oldest first
    QList<std::shared_ptr<classAtomCol>> m_redo;
    int16_t m_nMax = 0;
};
