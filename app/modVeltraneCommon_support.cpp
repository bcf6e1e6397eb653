/*
 * Runs the Help menu's commands, the support web visit and e-mail, and the modal label summary.
 * The two plain help commands go through lc_RunCommand, while the web and e-mail commands catch
 * their own exceptions and log them. The e-mail body comes from the same frmSummary class that the
 * summary window shows. The summary command works in separate steps, because its document window
 * can disappear while the dialog is open.
 */
#include "app/modVeltraneCommon_support.h"

#include "app/CommandFrame.h"
#include "app/frmChild.h"
#include "app/frmSummary.h"
#include "core/AppInfo.h"
#include "core/CoreDialogs.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/classEmailTS.h"
#include "core/classTrace.h"
#include "core/classWebVisit.h"
#include "core/mod_Localization.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace modVeltraneCommon {
namespace {
// Passed with both the web visit and the e-mail. lc_mnuHelp_Click has its own literal 24 for item
// 2, so changing this constant leaves that item as it is.
constexpr int32_t kSupportHelpID = 24;

QString helpFile() { return Folders::ProgramFile(QStringLiteral("help")); }
}

void lc_mnuHelp_Click(QWidget* frm, int16_t Index)
{
    lc_RunCommand(frm, CommandPlace("lc_mnuHelp_Click", Index), kRuns, [Index] {
        switch (Index) {
        case 0: Globals2::ShowHelpDlgID(0); break;
        case 1: Globals2::ShowHelpDlg(QStringLiteral("search")); break;
        case 2: Globals2::ShowHelpDlgID(24); break;   // the topic on using the help
        case 3: Globals2::ShowHelpDlg(QStringLiteral("index")); break;
        default: break;
        }
    });
}

void lc_mnuHelpAbout_Click(QWidget* frm)
{
    lc_RunCommand(frm, CommandPlace("lc_mnuHelpAbout_Click"), kRuns, [] { CoreWindows::ShowAbout(); });
}

void lc_mnuHelpWeb()
{
    try {
        classWebVisit web;
        web.TargetLang = g_LangSchemeName;
        web.HelpFile = helpFile();
        web.HelpID = kSupportHelpID;
        web.VisitPellucorDevEzor();
    } catch (...) {
        const TraceErr e = TraceErr::FromCurrentException();
        classTrace::Current().SysError(QStringLiteral("lc_mnuHelpWeb() Error ") + QString::number(e.lNumber), e);
    }
}

QString HelpEmailConfirmText(const QString& sCaption, const QString& sLabFN)
{
    // Every ampersand goes, a doubled one included: "&E-mail && Web" becomes "E-mail  Web", with
    // two spaces. With sLabFN "box.lab" the text ends in "current label file? (box.lab)"; with an
    // empty name it ends at the question mark.
    QString caption = sCaption;
    caption.remove(u'&');
    QString s = QStringLiteral("If you want to register an email tech support request for problems or issues regarding a "
                               "particular label file, then open that label file first before selecting the '") +
                caption + QStringLiteral("' menu choice.\r\n\r\nDo you want to continue with the current label file?");
    if (!sLabFN.isEmpty())
        s += QStringLiteral(" (") + sLabFN + u')';
    return s;
}

void lc_mnuHelpEmail(QWidget* window, const QString& sCaption)
{
    try {
        if (window)
            window->setCursor(Qt::WaitCursor);
        // A document ID of 0 or below counts as no label, which leaves the file name out of the
        // confirmation text.
        classLabel* label = CurrentDocument::ID() > 0 ? CurrentDocument::Label() : nullptr;
        const QString confirm = HelpEmailConfirmText(sCaption, label ? label->LabFN : QString());
        const QString body = frmSummary::CurrentSummary(true);
        classEmailTS mail;
        mail.HelpFile = helpFile();
        mail.HelpID = kSupportHelpID;
        mail.Email_TechSupport(AppInfo::ProductName(), confirm, body);
        if (window)
            window->unsetCursor();
    } catch (...) {
        // An exception skips the reset in the try block, so the wait cursor has to be taken off
        // here too.
        if (window)
            window->unsetCursor();
        classTrace::Current().SysError(QStringLiteral("ERROR - modVeltraneCommon::lc_mnuHelpEmail()"),
                                       TraceErr::FromCurrentException());
    }
}

void lc_mnuSummary_Click(QWidget* parent)
{
    const QString place = QStringLiteral("modVeltraneCommon::lc_mnuSummary_Click()");
    // A document window draws on its lasting picture while the summary covers it.
    QPointer<frmChild> child = qobject_cast<frmChild*>(parent);
    // Stays true unless the step below stores what lc_AutoRedrawOn returned; the last step hands
    // it back.
    bool bKeptAutoRedraw = true;
    if (child)
        lc_Step(place, [&] { bKeptAutoRedraw = lc_AutoRedrawOn(*child); });
    lc_Step(place, [&] {
        frmSummary dlg(parent ? parent : QApplication::activeWindow());
        dlg.exec();
    });
    // Null when the parent is no document window or was destroyed during exec(); either way no
    // surface is left to restore.
    if (!child)
        return;
    lc_Step(place, [&] {
        // Only a label with at least one picture object is redrawn. The pending events run first
        // and may close the window, hence the second test of child.
        if (const classAtomCol* bucket = child->BucketLocal(); bucket && bucket->PicAtomCount() > 0) {
            QCoreApplication::processEvents();
            if (child)
                lc_RedrawAfterDialog(*child, false);
        }
    });
    // Runs with or without picture objects, so the earlier redraw state comes back even when the
    // redraw was skipped.
    if (child)
        lc_Step(place, [&] { lc_SetAutoRedraw(*child, bKeptAutoRedraw); });
}
}
