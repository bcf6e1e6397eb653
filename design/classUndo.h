#pragma once
// A document's bounded history of whole-label snapshots: every command that changes the design
// objects records one (named by its action kind, 1 to 39) just before it changes them.
//
// Each document window owns one (g_UndoStack while it is current); the stand-alone instance
// (g_UndoStackStag) holds the configured depth that every new document copies.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class classAtomCol;

class classUndo {
public:
    classUndo();
    ~classUndo();
    classUndo(const classUndo&) = delete;
    classUndo& operator=(const classUndo&) = delete;

    // The deepest history kept.
    static constexpr int16_t kMaxDepth = 5;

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
    // The kind of the next step to undo or redo (0 when there is none).
    int16_t NextUndoType() const;
    int16_t NextRedoType() const;

    // The texts SetMenu hands out, for the present state of the stacks.
    struct MenuState {
        QString sUndoCaption, sUndoTip;
        bool bUndoEnabled = false;
        QString sRedoCaption, sRedoTip;
        bool bRedoEnabled = false;
    };
    MenuState GetMenuState() const;

    // The program-object factory of g_UndoStackStag: the first instance made is the stand-alone
    // one and gets depth 5; every later one (a document's) gets the stand-alone depth.
    static std::shared_ptr<classUndo> MakeProgramObject();

private:
    void RedoClear();
    static void ClearStack(QList<std::shared_ptr<classAtomCol>>& stack);

    QList<std::shared_ptr<classAtomCol>> m_undo;   // oldest first
    QList<std::shared_ptr<classAtomCol>> m_redo;
    int16_t m_nMax = 0;
};
