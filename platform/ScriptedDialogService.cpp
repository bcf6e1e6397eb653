/*
 * Answers dialogs from a first-in, first-out script. Each dialog method describes itself as a
 * DialogQuestion and hands it to take(), which logs it and pops the next answer whatever its kind;
 * the method then turns that answer into its own result type. The script must therefore be pushed
 * in the order the dialogs appear: a text meant for an InputBox is used up by a MsgBox that comes
 * first. With no answer left, the method falls back to its default and reports it through
 * defaulted().
 */
#include "platform/ScriptedDialogService.h"

#include <QDir>
#include <QFileInfo>

QString ScriptedDialogService::ResultName(int vbResult)
{
    switch (vbResult) {
    case Vb::vbOK: return QStringLiteral("vbOK");
    case Vb::vbCancel: return QStringLiteral("vbCancel");
    case Vb::vbAbort: return QStringLiteral("vbAbort");
    case Vb::vbRetry: return QStringLiteral("vbRetry");
    case Vb::vbIgnore: return QStringLiteral("vbIgnore");
    case Vb::vbYes: return QStringLiteral("vbYes");
    case Vb::vbNo: return QStringLiteral("vbNo");
    default: return QString::number(vbResult);
    }
}

const DialogQuestion& ScriptedDialogService::LastQuestion() const
{
    // Static because a reference is returned. A reference into the list may dangle once another
    // question is recorded or Clear() runs, so copy what must last.
    static const DialogQuestion none;
    return m_questions.isEmpty() ? none : m_questions.last();
}

void ScriptedDialogService::Clear()
{
    // The trace callback and strict mode are kept, so a cleared service goes on with the same
    // setup.
    m_answers.clear();
    m_questions.clear();
    m_unexpected.clear();
}

std::optional<ScriptedDialogService::Answer> ScriptedDialogService::take(const DialogQuestion& q)
{
    m_questions.append(q);
    if (m_answers.empty()) {
        if (m_strict)
            m_unexpected.append(q);
        return std::nullopt;
    }
    Answer a = std::move(m_answers.front());
    m_answers.pop_front();
    return a;
}

void ScriptedDialogService::defaulted(const DialogQuestion& q, const QString& answer)
{
    if (m_trace)
        m_trace(q, answer);
}

int ScriptedDialogService::MsgBox(const QString& text, int flags, const QString& title)
{
    DialogQuestion q;
    q.kind = DialogQuestion::MsgBox;
    q.title = title;
    q.text = text;
    q.buttons = Vb::ButtonsOf(flags);
    q.icon = Vb::IconOf(flags);
    q.defaultButton = Vb::DefaultButtonIndexOf(flags);
    q.flags = flags;
    const auto a = take(q);
    // A text passes canConvert too: "6" counts as vbYes, while "abc" converts to 0 and ends up
    // among the unexpected questions, strict mode or not. An answer without a value, such as a
    // font, goes straight to the default button.
    if (a && !a->cancel && a->value.canConvert<int>()) {
        const int result = a->value.toInt();
        // An answer that is not one of the box's buttons cannot be given: the
        // box's default stands instead, so a wrong script never invents a button.
        if (ButtonResults(flags).contains(result))
            return result;
        m_unexpected.append(q);
    }
    // A scripted cancel counts only when the box has a Cancel button; on a yes/no box it ends in
    // the default button and is traced like a missing answer.
    if (a && a->cancel && ButtonResults(flags).contains(Vb::vbCancel))
        return Vb::vbCancel;
    const int result = DefaultAnswer(flags);
    defaulted(q, ResultName(result));
    return result;
}

QString ScriptedDialogService::InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                        bool* cancelled)
{
    DialogQuestion q;
    q.kind = DialogQuestion::InputBox;
    q.title = title;
    q.text = prompt;
    q.defaultText = defaultText;
    const auto a = take(q);
    // Cleared first so that the flag is right on each path: an empty text with false was really
    // entered, with true it was cancelled.
    if (cancelled)
        *cancelled = false;
    if (a) {
        if (a->cancel) {
            if (cancelled)
                *cancelled = true;
            return {};
        }
        return a->value.toString();
    }
    defaulted(q, defaultText);
    return defaultText;
}

FileDialogResult ScriptedDialogService::file(DialogQuestion::Kind kind, const FileDialogRequest& request)
{
    DialogQuestion q;
    q.kind = kind;
    q.title = request.title;
    q.text = request.filter;
    q.defaultText = request.fileName;
    const auto a = take(q);
    FileDialogResult r;
    r.filterIndex = request.filterIndex;
    if (!a || a->cancel) {
        if (!a)
            defaulted(q, QStringLiteral("Cancel"));
        return r;
    }
    QString path = a->value.toString();
    // The extension comes before the folder: "labels" with extension "lbl" and folder "/data"
    // gives "/data/labels.lbl". A name like "labels.v2" already has a suffix and gets none.
    if (!request.defaultExt.isEmpty() && !path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + request.defaultExt;
    if (QFileInfo(path).isRelative() && !request.initDir.isEmpty())
        path = QDir(request.initDir).filePath(path);
    r.accepted = !path.isEmpty();
    r.fileName = path;
    // Index 0 in the answer means none was scripted, so the request's own filter index stands.
    if (a->filterIndex > 0)
        r.filterIndex = a->filterIndex;
    return r;
}

FileDialogResult ScriptedDialogService::OpenFile(const FileDialogRequest& request)
{
    return file(DialogQuestion::OpenFile, request);
}

FileDialogResult ScriptedDialogService::SaveFile(const FileDialogRequest& request)
{
    return file(DialogQuestion::SaveFile, request);
}

std::optional<uint32_t> ScriptedDialogService::ChooseColor(uint32_t initial, const QString& title)
{
    DialogQuestion q;
    q.kind = DialogQuestion::Color;
    q.title = title;
    q.defaultText = QString::number(initial);
    const auto a = take(q);
    if (!a) {
        defaulted(q, QStringLiteral("Cancel"));
        return std::nullopt;
    }
    if (a->cancel || !a->value.isValid())
        return std::nullopt;
    // Only the low 24 bits are kept: 0x01FF8040 comes back as 0xFF8040.
    return a->value.value<uint32_t>() & 0xFFFFFFu;
}

std::optional<FontChoice> ScriptedDialogService::ChooseFont(const FontChoice& initial, const QString& title)
{
    DialogQuestion q;
    q.kind = DialogQuestion::Font;
    q.title = title;
    q.defaultText = initial.name;
    const auto a = take(q);
    if (!a) {
        defaulted(q, QStringLiteral("Cancel"));
        return std::nullopt;
    }
    // An answer of another kind, such as a text, has no font and counts as a cancel, without a
    // trace.
    if (a->cancel || !a->font)
        return std::nullopt;
    return a->font;
}

std::optional<QString> ScriptedDialogService::AskPassword(const QString& prompt, const QString& title)
{
    DialogQuestion q;
    q.kind = DialogQuestion::Password;
    q.title = title;
    q.text = prompt;
    const auto a = take(q);
    if (!a) {
        defaulted(q, QStringLiteral("Cancel"));
        return std::nullopt;
    }
    if (a->cancel)
        return std::nullopt;
    return a->value.toString();
}
