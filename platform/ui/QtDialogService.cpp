/*
 * Shows the program's VB-style dialogs as modal Qt dialogs and turns the answers back into the
 * values a VB caller expects. A request is translated into Qt settings, the dialog runs until the
 * user closes it, and the result comes back as a VB number, a struct or nullopt. Message boxes
 * take two steps, building and reading the clicked button, so the box can be examined without
 * being shown. The dialogs share the parent window and the title fallback, both read afresh at
 * every call.
 */
#include "platform/ui/QtDialogService.h"

#include "platform/WindowTitle.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <memory>

namespace {
// Must stay the mirror of vbResultOf: BuildMessageBox adds buttons through this table and ResultOf
// reads the click through the other. A number without an entry becomes NoButton.
QMessageBox::StandardButton standardButton(int vbResult)
{
    switch (vbResult) {
    case Vb::vbOK: return QMessageBox::Ok;
    case Vb::vbCancel: return QMessageBox::Cancel;
    case Vb::vbAbort: return QMessageBox::Abort;
    case Vb::vbRetry: return QMessageBox::Retry;
    case Vb::vbIgnore: return QMessageBox::Ignore;
    case Vb::vbYes: return QMessageBox::Yes;
    case Vb::vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

// The 0 for an unlisted button lies outside the VB results, which start at vbOK = 1, so MsgBox can
// take it to mean that no button answered.
int vbResultOf(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Ok: return Vb::vbOK;
    case QMessageBox::Cancel: return Vb::vbCancel;
    case QMessageBox::Abort: return Vb::vbAbort;
    case QMessageBox::Retry: return Vb::vbRetry;
    case QMessageBox::Ignore: return Vb::vbIgnore;
    case QMessageBox::Yes: return Vb::vbYes;
    case QMessageBox::No: return Vb::vbNo;
    default: return 0;
    }
}

// The flags carry buttons, icon and default button in one number; Vb::IconOf isolates the icon
// part before the comparison. Flags without an icon give NoIcon.
QMessageBox::Icon iconOf(int flags)
{
    switch (Vb::IconOf(flags)) {
    case Vb::vbCritical: return QMessageBox::Critical;
    case Vb::vbQuestion: return QMessageBox::Question;
    case Vb::vbExclamation: return QMessageBox::Warning;
    case Vb::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}
}

// The parent is kept as a plain pointer and not owned: it must be null or still alive whenever a
// dialog opens. SetParent takes effect from the next dialog.
QtDialogService::QtDialogService(QWidget* parent, QString appTitle) : m_parent(parent), m_appTitle(std::move(appTitle))
{
}

namespace {
// VB texts break lines with CR LF (vbCrLf) or a lone CR; Qt's labels want LF.
QString lines(QString text)
{
    // The pairs must go first. With the lone CR replaced first, "a\r\nb" would become "a\n\nb" and
    // show an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}

// Falls back in two steps: the caller's title, then the title given to the constructor, then Qt's
// application name.
QString QtDialogService::titleOr(const QString& title) const
{
    if (!title.isEmpty())
        return title;
    return m_appTitle.isEmpty() ? QApplication::applicationName() : m_appTitle;
}

QMessageBox* QtDialogService::BuildMessageBox(const QString& text, int flags, const QString& title) const
{
    // The caller owns the box and deletes it, as MsgBox does through a unique_ptr. With a null
    // parent nothing else would free it; with a parent, deleting the box first also takes it off
    // the parent's list of children.
    auto* box = new QMessageBox(m_parent);
    box->setObjectName(QStringLiteral("MsgBox"));
    box->setWindowTitle(titleOr(title));
    box->setText(lines(text));
    // Qt guesses the format by default, and a message holding something like "<b>" would then be
    // shown as rich text instead of literally.
    box->setTextFormat(Qt::PlainText);
    box->setIcon(iconOf(flags));
    const QList<int> results = ButtonResults(flags);
    for (int r : results)
        box->addButton(standardButton(r));
    const int def = DefaultAnswer(flags);
    // Comes after the buttons are added, because Qt looks the default up among the buttons already
    // in the box and ignores one it does not find.
    box->setDefaultButton(standardButton(def));
    // The box is as wide as its title needs: the window manager cuts a longer one.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(WindowTitle::BarWidth(box->windowTitle()), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // Escape gives Cancel where the box has one, else the only button (OK).
    if (results.contains(Vb::vbCancel))
        box->setEscapeButton(standardButton(Vb::vbCancel));
    else if (results.size() == 1)
        box->setEscapeButton(standardButton(results.first()));
    return box;
}

// Gives 0 while no button has been clicked, so it can also be called on a box that was built but
// not shown.
int QtDialogService::ResultOf(const QMessageBox& box)
{
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        return 0;
    return vbResultOf(box.standardButton(clicked));
}

int QtDialogService::MsgBox(const QString& text, int flags, const QString& title)
{
    std::unique_ptr<QMessageBox> box(BuildMessageBox(text, flags, title));
    box->exec();
    const int result = ResultOf(*box);
    // A box closed without a button (window manager) answers as Escape would.
    if (result != 0)
        return result;
    // For example, a box with OK and Cancel gives vbCancel and one with OK alone gives vbOK; Yes
    // and No without Cancel give the default button's answer.
    const QList<int> results = ButtonResults(flags);
    if (results.contains(Vb::vbCancel))
        return Vb::vbCancel;
    return results.size() == 1 ? results.first() : DefaultAnswer(flags);
}

QString QtDialogService::InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                  bool* cancelled)
{
    QInputDialog dlg(m_parent);
    dlg.setObjectName(QStringLiteral("InputBox"));
    dlg.setWindowTitle(titleOr(title));
    dlg.setLabelText(lines(prompt));
    dlg.setTextValue(defaultText);
    const bool ok = dlg.exec() == QDialog::Accepted;
    // A cancelled box and an accepted empty text both return an empty string, so a caller that
    // must tell them apart passes this pointer.
    if (cancelled)
        *cancelled = !ok;
    return ok ? dlg.textValue() : QString();
}

// Common body of OpenFile and SaveFile. The mustExist request counts just for opening and
// overwritePrompt just for saving.
FileDialogResult QtDialogService::fileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dlg(m_parent, titleOr(request.title));
    dlg.setObjectName(save ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : (request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    if (save && !request.overwritePrompt)
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = QtFilters(request.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // The request counts filters from 1: filterIndex 2 selects filters[1]. An index of 0 or
        // one past the list selects nothing and leaves the dialog's own choice.
        const int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size())
            dlg.selectNameFilter(filters[index]);
    }
    if (!request.defaultExt.isEmpty())
        dlg.setDefaultSuffix(request.defaultExt);
    // An absolute name brings its own folder and overrides initDir: "/data/a.lab" opens /data with
    // a.lab selected. A bare name is combined with initDir when there is one.
    const QFileInfo start(request.fileName);
    if (!request.fileName.isEmpty() && start.isAbsolute()) {
        dlg.setDirectory(start.absolutePath());
        dlg.selectFile(start.fileName());
    } else {
        if (!request.initDir.isEmpty())
            dlg.setDirectory(request.initDir);
        if (!request.fileName.isEmpty())
            dlg.selectFile(request.fileName);
    }
    FileDialogResult r;
    // Set before the dialog runs, so that a cancelled call hands back the filter number it was
    // given.
    r.filterIndex = request.filterIndex;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return r;
    r.accepted = true;
    r.fileName = dlg.selectedFiles().first();
    // Back to counting from 1. Without filters indexOf gives -1 and the requested number stays; of
    // two identical filters the first one's number is reported.
    const int chosen = int(filters.indexOf(dlg.selectedNameFilter()));
    if (chosen >= 0)
        r.filterIndex = chosen + 1;
    return r;
}

FileDialogResult QtDialogService::OpenFile(const FileDialogRequest& request) { return fileDialog(request, false); }

FileDialogResult QtDialogService::SaveFile(const FileDialogRequest& request) { return fileDialog(request, true); }

// Colours are packed the VB way, red in the lowest byte, then green, then blue: 0xFF8000 is red 0,
// green 128, blue 255. The result is packed in the same order with the top byte 0.
std::optional<uint32_t> QtDialogService::ChooseColor(uint32_t initial, const QString& title)
{
    QColorDialog dlg(QColor(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF)), m_parent);
    dlg.setObjectName(QStringLiteral("ChooseColor"));
    dlg.setWindowTitle(titleOr(title));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor c = dlg.selectedColor();
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

std::optional<FontChoice> QtDialogService::ChooseFont(const FontChoice& initial, const QString& title)
{
    QFont f(initial.name);
    // Qt needs a point size above zero, so a missing size starts the dialog at 10 points.
    f.setPointSizeF(initial.size > 0 ? initial.size : 10.0);
    f.setBold(initial.bold);
    f.setItalic(initial.italic);
    f.setUnderline(initial.underline);
    f.setStrikeOut(initial.strikeOut);
    // The dialog lists installed families only: show the face that stands in
    // for a substituted name (Arial -> Liberation Sans) so that its styles
    // are offered, and give the stored name back when the user keeps it.
    const QString shownFamily = QFontInfo(f).family();
    f.setFamily(shownFamily);
    QFontDialog dlg(f, m_parent);
    dlg.setObjectName(QStringLiteral("ChooseFont"));
    dlg.setWindowTitle(titleOr(title));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dlg.selectedFont();
    // Starts from the caller's font so the stored name survives. If Arial was shown as Liberation
    // Sans and that family is kept, the name stays Arial; another family replaces it. An empty
    // name takes the shown family even when nothing was changed.
    FontChoice out = initial;
    if (chosen.family() != shownFamily || initial.name.isEmpty())
        out.name = chosen.family();
    out.size = chosen.pointSizeF();
    out.bold = chosen.bold();
    out.italic = chosen.italic();
    out.underline = chosen.underline();
    out.strikeOut = chosen.strikeOut();
    return out;
}

// Cancel gives nullopt while an accepted empty password gives an empty string, so here the two can
// be told apart without a flag.
std::optional<QString> QtDialogService::AskPassword(const QString& prompt, const QString& title)
{
    QInputDialog dlg(m_parent);
    dlg.setObjectName(QStringLiteral("AskPassword"));
    dlg.setWindowTitle(titleOr(title));
    dlg.setLabelText(lines(prompt));
    dlg.setTextEchoMode(QLineEdit::Password);
    dlg.setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}
