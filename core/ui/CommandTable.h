#pragma once
// A window's commands: one row a menu, menu item, separator or tool, bound to its handler
// where the row is written. The row's name is the objectName of its QAction, so menus, the
// context menu (which shows the same actions), keys (the actions' shortcuts) and toolbars
// (a tool is the QAction of its row) all run the one handler. "mnuZoom(1)" is entry 1 of
// the item array mnuZoom; entries loaded at run time take the handler of the array's row.

#include <QString>
#include <cstdint>

template <class Window>
struct Command {
    const char* sName;
    const char* sParent;      // the menu (or toolbar) it belongs to; null for a top menu
    const char* sCaptionID;   // null: the caption as it stands
    const char* sCaption;     // "-" a separator
    const char* sShortcut;
    char cStart;              // ' ' enabled and visible, 'o' off, 'h' hidden
    void (*run)(Window& w, int16_t nIndex);   // null for menus and separators only

    bool IsSeparator() const { return sCaption && sCaption[0] == '-' && sCaption[1] == '\0'; }
};

namespace CommandNames {
// "mnuUnits(1)" -> "mnuUnits" and 1; a plain name gives itself and -1.
inline QString Base(const QString& sName, int* index)
{
    const int open = int(sName.indexOf(u'('));
    if (open < 0) {
        *index = -1;
        return sName;
    }
    *index = sName.mid(open + 1, sName.size() - open - 2).toInt();
    return sName.left(open);
}
}
