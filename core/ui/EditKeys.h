#pragma once
// Keys that belong to the box the user types into.

class QKeyEvent;
class QObject;

namespace EditKeys {
// True when the key is an editing key (select all, cut, copy, paste) pressed in a box
// the user can type into: it stays in that box and runs no command of a window.
bool StaysInEditBox(const QObject* target, const QKeyEvent& key);
}
