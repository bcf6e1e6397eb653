#pragma once
// The dialog service of tests and unattended runs. It records every
// question (kind, title, text, icon, buttons) and answers from a queue of
// scripted answers. When the queue is empty it takes the question's
// default answer (the default button of a MsgBox, the default text of an
// InputBox, cancel for file, colour, font and password dialogs) and reports
// it to the trace callback; it never blocks. In strict mode an unscripted
// question is also recorded as a failure (Unexpected()).

#include "platform/DialogService.h"

#include <QList>
#include <QVariant>
#include <deque>
#include <functional>

class ScriptedDialogService : public DialogService {
public:
    // One scripted answer. For MsgBox an int result (vbYes ...); for
    // InputBox and AskPassword a text, or Cancel(); for file dialogs a path
    // (with an optional filter index) or Cancel(); for ChooseColor a VB
    // colour or Cancel(); for ChooseFont a FontChoice or Cancel().
    struct Answer {
        QVariant value;
        int filterIndex = 0;
        std::optional<FontChoice> font;
        bool cancel = false;
    };
    static Answer Result(int vbResult) { return Answer{vbResult, 0, std::nullopt, false}; }
    static Answer Text(const QString& text) { return Answer{text, 0, std::nullopt, false}; }
    static Answer File(const QString& path, int filterIndex = 0) { return Answer{path, filterIndex, std::nullopt, false}; }
    static Answer Colour(uint32_t color) { return Answer{QVariant::fromValue(color), 0, std::nullopt, false}; }
    static Answer Font(const FontChoice& font) { return Answer{QVariant(), 0, font, false}; }
    static Answer Cancel() { return Answer{QVariant(), 0, std::nullopt, true}; }

    // Called with every question answered by default, and with the answer
    // given ("vbYes", the text, "Cancel").
    using TraceCallback = std::function<void(const DialogQuestion&, const QString& answer)>;

    ScriptedDialogService() = default;
    explicit ScriptedDialogService(TraceCallback trace) : m_trace(std::move(trace)) {}

    void Push(Answer answer) { m_answers.push_back(std::move(answer)); }
    void PushResult(int vbResult) { Push(Result(vbResult)); }
    void PushText(const QString& text) { Push(Text(text)); }
    void SetTrace(TraceCallback trace) { m_trace = std::move(trace); }
    void SetStrict(bool strict) { m_strict = strict; }

    const QList<DialogQuestion>& Questions() const { return m_questions; }
    const DialogQuestion& LastQuestion() const;   // an empty question when none was asked
    int Remaining() const { return int(m_answers.size()); }
    // Questions that found no scripted answer while strict.
    const QList<DialogQuestion>& Unexpected() const { return m_unexpected; }
    void Clear();

    int MsgBox(const QString& text, int flags = Vb::vbOKOnly, const QString& title = {}) override;
    QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                     bool* cancelled = nullptr) override;
    FileDialogResult OpenFile(const FileDialogRequest& request) override;
    FileDialogResult SaveFile(const FileDialogRequest& request) override;
    std::optional<uint32_t> ChooseColor(uint32_t initial, const QString& title = {}) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, const QString& title = {}) override;
    std::optional<QString> AskPassword(const QString& prompt, const QString& title = {}) override;

    // The name of a MsgBox result ("vbYes"), for traces.
    static QString ResultName(int vbResult);

private:
    std::optional<Answer> take(const DialogQuestion& q);
    void defaulted(const DialogQuestion& q, const QString& answer);
    FileDialogResult file(DialogQuestion::Kind kind, const FileDialogRequest& request);

    std::deque<Answer> m_answers;
    QList<DialogQuestion> m_questions;
    QList<DialogQuestion> m_unexpected;
    TraceCallback m_trace;
    bool m_strict = false;
};
