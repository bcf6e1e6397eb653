#pragma once
// The main window's parts the editing code reaches, as a test scripts them, installed while it
// lives: each call goes to the function the test set (none set: the call does nothing, and the
// rulers count as absent).

#include "design/DesignWindowService.h"

#include <functional>

struct ScriptedDesignWindows : IDesignWindows {
    std::function<void(bool bAll, int16_t nDocumentID)> relayout;
    std::function<void()> rulers;
    std::function<void(const QString& sKey, int nState)> toolButton;
    std::function<void(const QString& sUndo, bool bUndo, const QString& sRedo, bool bRedo)> undoMenu;
    std::function<void(const QString& sUndo, bool bUndo, const QString& sRedo, bool bRedo)> undoTools;

    void Relayout(bool bAll, int16_t nDocumentID) override
    {
        if (relayout)
            relayout(bAll, nDocumentID);
    }
    bool RepaintRulers() override
    {
        if (!rulers)
            return false;
        rulers();
        return true;
    }
    void SetToolButton(const QString& sKey, int nState) override
    {
        if (toolButton)
            toolButton(sKey, nState);
    }
    void SetUndoMenu(const QString& sUndo, bool bUndo, const QString& sRedo, bool bRedo) override
    {
        if (undoMenu)
            undoMenu(sUndo, bUndo, sRedo, bRedo);
    }
    void SetUndoTools(const QString& sUndo, bool bUndo, const QString& sRedo, bool bRedo) override
    {
        if (undoTools)
            undoTools(sUndo, bUndo, sRedo, bRedo);
    }

private:
    ServiceSlot<IDesignWindows>::Scoped m_installed{DesignWindows(), this};
};
