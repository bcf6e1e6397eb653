#pragma once
// Every message box and modal question of the program goes through the
// dialog service. Core code calls DialogService::Current(); the GUI installs
// a QtDialogService at start-up, tests and unattended runs a
// ScriptedDialogService. Results are VB's numbers (vbOK 1 ... vbNo 7).

#include "platform/ServiceHook.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Vb {
// MsgBox buttons (bits 0-3).
constexpr int vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5;
// MsgBox icons (bits 4-7).
constexpr int vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
// MsgBox default button (bits 8-11).
constexpr int vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512, vbDefaultButton4 = 768;
// Further MsgBox flags, accepted and ignored where Linux has no meaning for them.
constexpr int vbApplicationModal = 0, vbSystemModal = 4096, vbMsgBoxSetForeground = 0x10000;
// MsgBox results.
constexpr int vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7;

constexpr int ButtonsOf(int flags) { return flags & 0xF; }
constexpr int IconOf(int flags) { return flags & 0xF0; }
constexpr int DefaultButtonIndexOf(int flags) { return (flags & 0xF00) >> 8; }   // 0-based
}

// The open and save file dialogs (the common dialog control's file actions).
struct FileDialogRequest {
    QString title;           // DialogTitle
    QString filter;          // VB filter text: "Label files (*.lab)|*.lab|All files (*.*)|*.*"
    int filterIndex = 1;     // 1-based
    QString fileName;        // initial name (may hold a folder)
    QString initDir;         // initial folder when fileName holds none
    QString defaultExt;      // appended to a typed name without extension ("lab")
    bool mustExist = false;  // open: the file must exist (OFN_FILEMUSTEXIST)
    bool overwritePrompt = false; // save: ask before replacing (OFN_OVERWRITEPROMPT)
};

struct FileDialogResult {
    bool accepted = false;   // false: cancelled
    QString fileName;        // full path
    int filterIndex = 1;     // the filter the user chose, 1-based
};

// The font dialog (the common dialog control's font action).
struct FontChoice {
    QString name;
    double size = 10.0;      // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint32_t color = 0;      // VB colour 0x00BBGGRR
};

// One question as it was asked: kept by the scripted answerer and passed to
// the trace callback of unattended runs.
struct DialogQuestion {
    enum Kind { MsgBox, InputBox, OpenFile, SaveFile, Color, Font, Password };
    Kind kind = MsgBox;
    QString title;
    QString text;            // message, prompt, or for file dialogs the filter
    int buttons = 0;         // vbOKOnly ... vbRetryCancel
    int icon = 0;            // vbCritical ... vbInformation, 0 for none
    int defaultButton = 0;   // 0-based index of the default button
    int flags = 0;           // the whole MsgBox flags
    QString defaultText;     // InputBox default, file dialog initial name
};

class DialogService {
public:
    virtual ~DialogService();

    // VB's MsgBox: flags combine buttons, icon and default button. Returns
    // vbOK ... vbNo.
    virtual int MsgBox(const QString& text, int flags = Vb::vbOKOnly, const QString& title = {}) = 0;
    // VB's InputBox: the text typed, or an empty text when cancelled (as VB).
    // cancelled, when given, tells a cancel from an empty answer.
    virtual QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                             bool* cancelled = nullptr) = 0;
    virtual FileDialogResult OpenFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult SaveFile(const FileDialogRequest& request) = 0;
    // The colour dialog: the chosen VB colour, or nothing when cancelled.
    virtual std::optional<uint32_t> ChooseColor(uint32_t initial, const QString& title = {}) = 0;
    // The font dialog: the chosen font, or nothing when cancelled.
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial, const QString& title = {}) = 0;
    // A password prompt: the text typed (never echoed, logged or kept), or
    // nothing when cancelled.
    virtual std::optional<QString> AskPassword(const QString& prompt, const QString& title = {}) = 0;

    // The program-wide service. Never null: until one is installed, an
    // unattended scripted service answers every question with its default.
    static DialogService& Current();
    // The slot of the program-wide service (not owned; the caller keeps it
    // alive while it is installed). Nothing installed: the built-in
    // unattended answerer.
    static ServiceSlot<DialogService>& Slot();

    // The default answer of a MsgBox: its default button's result.
    static int DefaultAnswer(int flags);
    // The results of the buttons of a MsgBox, in the order shown.
    static QList<int> ButtonResults(int flags);
    // Parses a VB filter text into (description, patterns) pairs; patterns
    // are split at ";". Odd trailing parts are ignored.
    static QList<QPair<QString, QStringList>> ParseFilter(const QString& filter);
    // The same as a Qt file-dialog filter list ("Label files (*.lab)").
    static QStringList QtFilters(const QString& filter);
};

// Installs a service for the lifetime of the guard, then puts back the one it replaced.
class ScopedDialogService : public ServiceSlot<DialogService>::Scoped {
public:
    explicit ScopedDialogService(DialogService* service) : Scoped(DialogService::Slot(), service) {}
};
