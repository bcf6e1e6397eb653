/*
 * Lets the user choose an example label and takes it in from a temporary copy. TakeExampleIn runs
 * the browser and makes the copy, then either opens it as a document or, in wizard mode, lets
 * takeInWizardMode replace the design in the current window. Both routes finish in
 * AfterExampleLoaded. A result of 1 means that the browser was cancelled or that wizard mode left
 * the current design as it was after a choice; the remaining outcomes give 0.
 */
#include "app/ShowExamples.h"

#include "app/AppObjects.h"
#include "app/AppServices.h"
#include "app/classBoss.h"
#include "app/frmChild.h"
#include "app/frmMain.h"
#include "app/frmShwExamp.h"
#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/classUnits.h"
#include "data/classEDS.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "print/ExampleLabels.h"
#include "print/classPrinterMDI.h"
#include "text/PtText.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>

namespace ShowExamples {
namespace {
void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("ShowExamples::") + s);
}

BrowserResult browse()
{
    // The installed service may answer in place of the dialog. Only when it gives nothing does the
    // browser open, with an empty list if the program has none.
    if (std::optional<BrowserResult> r = AppServices().Current().BrowseExamples())
        return *r;
    classEXPList* list = ProgramObjects::EXPList();
    classEXPList local;
    frmShwExamp dlg(list ? *list : local, QApplication::activeWindow());
    dlg.exec();
    return {dlg.m_nRC, dlg.m_sExampFile};
}

// A private, writable copy of an example; empty (reported) when the name leads outside the
// examples folder or the copy fails.
QString privateCopy(const QString& sFile)
{
    const QString source = ExampleFilePath(sFile);
    if (source.isEmpty()) {
        DialogService::Current().MsgBox(QStringLiteral("The example \"") + sFile +
                                            QStringLiteral("\" is not in the examples folder (") +
                                            GetExamplesFolder() + QStringLiteral("); it was not opened."),
                                        Vb::vbOKOnly | Vb::vbExclamation, AppInfo::ProgramTitle());
        return {};
    }
    if (!QFile::exists(source)) {
        // The opener says the file does not exist, under the example's own name.
        return source;
    }
    const QString copy = Folders::TempFileName(QStringLiteral("vtb"), QStringLiteral(".lab"));
    // QFile::copy does not overwrite, so a file already standing under this name has to go first.
    QFile::remove(copy);
    if (!QFile::copy(source, copy)) {
        DialogService::Current().MsgBox(QStringLiteral("The example ") + source +
                                            QStringLiteral(" could not be copied for opening."),
                                        Vb::vbOKOnly | Vb::vbExclamation, AppInfo::ProgramTitle());
        return {};
    }
    // QFile::copy carries the source's permissions over, so a copy of a read-only example would be
    // read-only too without this.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

frmChild* currentWindow()
{
    classBoss* boss = ProgramObjects::Boss();
    if (!boss || !boss->MainWindow())
        return nullptr;
    // Matches on the document's ID, and skips windows that are closed but still listed.
    const int16_t id = CurrentDocument::ID();
    for (QMdiSubWindow* sub : boss->MainWindow()->MdiArea()->subWindowList())
        if (auto* c = qobject_cast<frmChild*>(sub); c && !c->IsClosed() && c->GetInternalID() == id)
            return c;
    return nullptr;
}

int16_t takeInWizardMode(const QString& sCopy)
{
    frmChild* w = currentWindow();
    classAtomCol* bucket = w ? w->BucketLocal() : nullptr;
    classLabel* label = w ? w->LabelLocal() : nullptr;
    if (!bucket || !label)
        return 1;
    // An empty workspace has nothing to lose, so the overwrite question is left out.
    if (bucket->CountNumOldestAncestors() > 0) {
        const QString text = PtText("ID_BAS_SHWEXAMP_OBJ_ALREADY_ON_WORKSPACE") + QStringLiteral("\r\n\r\n") +
                             PtText("ID_BAS_SHWEXAMP_YES_TO_OVERWRITE");
        if (DialogService::Current().MsgBox(text, Vb::vbYesNo | Vb::vbExclamation,
                                            PtText("ID_BAS_SHWEXAMP_OVERWRITE_CURRENT_LAB_DESIGN")) != Vb::vbYes)
            return 1;
    }
    // The design is replaced only once the example has been read on its own.
    if (const QString error = ExampleLabels::CheckLabelFile(sCopy); !error.isEmpty()) {
        trace(QStringLiteral("ShowExamplesDlg() the example did not load: ") + error);
        return 1;
    }
    // Kept before the read and put back after it whatever the status, so the document does not end
    // up named after the temporary copy.
    const QString sOwnName = label->LabFN;
    // There is no way back from here: the old design is gone, so a bad read status is only traced
    // and the finishing steps still run.
    bucket->DeleteAll(true, true);
    label->SetDirty(true);
    // The printer starts again from the catalogue's default printer.
    if (classPrinterMDI* printer = w->LocalObjects().g_Printer.get())
        printer->NewData();
    const int16_t status = classBoss::ReadLabelFile(*w, sCopy, false);
    label->LabFN = sOwnName;
    if (status != classLabel::kOpenOk)
        trace(QStringLiteral("ShowExamplesDlg() reading the example into the document gave ") + QString::number(status));
    AfterExampleLoaded(*w, false);
    // The toolbars and panels follow the new content.
    w->JustSwitchedToMe();
    bucket->ReDrawAll();
    return 0;
}
}

void AfterExampleLoaded(frmChild& w, bool bGiveNewName)
{
    classLabel* label = w.LabelLocal();
    if (!label)
        return;
    if (bGiveNewName)
        if (classBoss* boss = ProgramObjects::Boss())
            label->LabFN = boss->DeriveNextNewFileName();
    // A new label not saved yet, or a design taken into the wizard's document: changed either way.
    label->SetDirty(true);
    // A data source the example keeps beside itself ("./Parts.csv") is found in the examples
    // folder.
    if (classEDS* eds = w.LocalObjects().g_EDS.get())
        eds->ExampleLabFileWasJustOpened();
    classUnits* units = w.LocalObjects().g_Units.get();
    if (units)
        units->InitDefaultUnitsForCurrentLanguage();
    // Comes last, so the title is refreshed after the name and the changed mark are set.
    w.ChildSetTitle(false, QString());
}

int16_t TakeExampleIn(bool bWizardMode)
{
    // Refused before the browser opens, with 0 so that the caller does not take it for a cancel.
    if (g_bEditMode) {
        Globals1::fnbMsgEditingMode();
        return 0;
    }
    const BrowserResult chosen = browse();
    if (chosen.nRC == frmShwExamp::kCancel)
        return 1;
    if (chosen.nRC != frmShwExamp::kOpen)
        return 0;
    trace(QStringLiteral("ShowExamplesDlg() chosen ") + chosen.sFile);
    const QString copy = privateCopy(chosen.sFile);
    // privateCopy has already told the user why. In wizard mode 1 reports that the current design
    // was not replaced.
    if (copy.isEmpty())
        return bWizardMode ? 1 : 0;
    if (bWizardMode)
        return takeInWizardMode(copy);
    classBoss* boss = ProgramObjects::Boss();
    // The false keeps the temporary copy out of the recent files; -1 means that nothing was
    // opened.
    if (!boss || boss->FileOpen(copy, false) == -1)
        return 0;
    // The window is found by the copy's path, so the search has to come before AfterExampleLoaded
    // renames the document.
    if (frmChild* w = boss->FindOpenFile(copy))
        AfterExampleLoaded(*w, true);
    return 0;
}
}
