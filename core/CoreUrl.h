#pragma once
// Opens addresses (help pages, web pages, mail) in the user's programs.

#include <QUrl>

namespace CoreUrl {
// True when the address was handed to a program (the installed core dialogs may take it
// first: tests record it instead).
bool Open(const QUrl& url);
}
