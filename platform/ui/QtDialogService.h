#pragma once
// The dialog service of the GUI: Qt's message box, input dialog, file,
// colour and font dialogs, and a password prompt. Installed at start-up.

#include "platform/DialogService.h"

class QWidget;
class QMessageBox;

class QtDialogService : public DialogService {
public:
    // parent: the window the dialogs are modal to (may be null); the
    // application name is the title of a box given none.
    explicit QtDialogService(QWidget* parent = nullptr, QString appTitle = {});

    void SetParent(QWidget* parent) { m_parent = parent; }
    QWidget* Parent() const { return m_parent; }

    int MsgBox(const QString& text, int flags = Vb::vbOKOnly, const QString& title = {}) override;
    QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                     bool* cancelled = nullptr) override;
    FileDialogResult OpenFile(const FileDialogRequest& request) override;
    FileDialogResult SaveFile(const FileDialogRequest& request) override;
    std::optional<uint32_t> ChooseColor(uint32_t initial, const QString& title = {}) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, const QString& title = {}) override;
    std::optional<QString> AskPassword(const QString& prompt, const QString& title = {}) override;

    // Builds the message box of a MsgBox call without showing it (tests look
    // at its buttons, icon and default button).
    QMessageBox* BuildMessageBox(const QString& text, int flags, const QString& title) const;
    // The VB result of a box's clicked button.
    static int ResultOf(const QMessageBox& box);

private:
    QString titleOr(const QString& title) const;
    FileDialogResult fileDialog(const FileDialogRequest& request, bool save);

    QWidget* m_parent;
    QString m_appTitle;
};
