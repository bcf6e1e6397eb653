#pragma once
// Opens addresses (help pages, web pages, mail) in the user's programs.

#include <QUrl>
#include <functional>

namespace CoreUrl {
// True when the address was handed to a program.
bool Open(const QUrl& url);
// Replaces the opener (tests record the address instead); an empty function restores it.
void SetOpener(std::function<bool(const QUrl&)> opener);
}
