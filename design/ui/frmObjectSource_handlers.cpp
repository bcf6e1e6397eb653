// The Source dialog: the handlers of the pages' controls.

#include "design/ui/frmObjectSource.h"

#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/FileDialogs.h"
#include "core/Globals1.h"
#include "core/classCustomListMgr.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "design/BCmaskPatterns.h"
#include "design/DesignObjects.h"
#include "design/InsertSymbol.h"
#include "design/ui/frmBCmaskPattern.h"
#include "design/ui/frmInsertSymbol.h"
#include "design/ui/frmSampleSeries.h"
#include "model/classAtom.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "text/classPtResource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>
#include <cmath>

namespace {
const classPtResource& R = g_objPtResource;

// The numeric value of an offset box (0 when it holds no number), halves to the even number; out
// of the 16-bit range raises overflow.
int16_t offset(const QLineEdit* t)
{
    const auto d = ObjectSourceRules::BoxNumber(t->text());
    return d ? Vb::CInt(*d) : int16_t(0);
}

int16_t selectedData(const QComboBox* c) { return c->currentIndex() < 0 ? int16_t(2) : int16_t(c->currentData().toInt()); }
}

void frmObjectSource::optType_Click(int Index)
{
    if (m_bLoaded)
        RefreshAllForCurrentAtom(int16_t(Index), false);
}

void frmObjectSource::tsMain_Click()
{
    const int i = tsMain->currentIndex();
    if (i < 0)
        return;
    m_clsPages.ShowThisFrame(tsMain->tabData(i).toString());
    tsFormat->hide();
    if (m_objAtom && m_objAtom->GetType() == AtomKind::Devezor && tsMain->tabText(i) == R.ID_frmFormat_tabContainer_0()) {
        {
            const QSignalBlocker block(tsFormat);
            tsFormat->setCurrentIndex(0);
        }
        tsFormat->show();
        tsFormat_Click();
    }
}

void frmObjectSource::tsFormat_Click()
{
    if (!m_objAtom)
        return;
    const QString caption = tsFormat->tabText(tsFormat->currentIndex());
    const QString target = caption == R.ID_FRMOBJECTSOURCE6_String5() ? caption
                           : caption == R.ID_FRMOBJECTSOURCE6_String6() ? caption
                                                                         : QString();
    if (!target.isEmpty()) {
        m_nFormatTarget = caption == R.ID_FRMOBJECTSOURCE6_String5() ? 1 : 2;
        lblInstruction->setText(m_sFormatInstruction + QStringLiteral(" (") + target + u')');
        fillFormatRows();
        // The Devezor tab clears and hides the boxes on the screen only: the object's flags stay.
        chkIncludePrefix->setVisible(m_nFormatTarget == 1);
        chkIncludeSuffix->setVisible(m_nFormatTarget == 1);
        if (m_nFormatTarget == 2) {
            const QSignalBlocker bp(chkIncludePrefix), bs(chkIncludeSuffix);
            chkIncludePrefix->setChecked(false);
            chkIncludeSuffix->setChecked(false);
        }
    }
    {
        const QScopedValueRollback<bool> filling(m_bFilling, true);
        txtForemattSample->setText(m_sFormatSample);
    }
    RunFormatTest();
}

void frmObjectSource::cmdNext_Click() { m_clsPages.NavigateToNext(); }
void frmObjectSource::cmdBack_Click() { m_clsPages.NavigateToBack(); }
void frmObjectSource::cmdHelp_Click() { m_clsPages.SpawnHelpForCurrentFrame(); }

void frmObjectSource::chkSerialDecimalRollover_Click()
{
    const bool b = chkSerialDecimalRollover->isChecked();
    enableDecimal(b, chkSerialDecimalReset->isChecked());
    if (b && txtSerialDecimalRollover->isVisible())
        txtSerialDecimalRollover->setFocus();
}

void frmObjectSource::chkSerialDecimalReset_Click()
{
    const bool b = chkSerialDecimalReset->isChecked();
    txtSerialDecimalReset->setEnabled(b);
    if (b) {
        if (txtSerialDecimalReset->isVisible())
            txtSerialDecimalReset->setFocus();
        if (txtSerialDecimalReset->text().isEmpty())
            txtSerialDecimalReset->setText(txtSerialDecimalSeed->text());
    }
}

void frmObjectSource::chkSerialAlphaRollover_Click()
{
    enableAlpha(chkSerialAlphaRollover->isChecked(), chkSerialAlphaReset->isChecked());
}

void frmObjectSource::chkSerialAlphaReset_Click() { txtSerialAlphaSetting[2]->setEnabled(chkSerialAlphaReset->isChecked()); }

void frmObjectSource::chkIncludePrefix_Click()
{
    if (!m_objAtom)
        return;
    const QString tab = tsFormat->tabText(tsFormat->currentIndex());
    if (tab == R.ID_FRMOBJECTSOURCE6_String5())
        m_objAtom->SetIncludePrefix(chkIncludePrefix->isChecked());
    else if (tab == R.ID_FRMOBJECTSOURCE6_String6())
        m_objAtom->SetIncludePrefixBC(chkIncludePrefix->isChecked());
}

void frmObjectSource::chkIncludeSuffix_Click()
{
    if (!m_objAtom)
        return;
    const QString tab = tsFormat->tabText(tsFormat->currentIndex());
    if (tab == R.ID_FRMOBJECTSOURCE6_String5())
        m_objAtom->SetIncludeSuffix(chkIncludeSuffix->isChecked());
    else if (tab == R.ID_FRMOBJECTSOURCE6_String6())
        m_objAtom->SetIncludeSuffixBC(chkIncludeSuffix->isChecked());
}

void frmObjectSource::cmdPattern_Click()
{
    if (!m_objAtom || m_objAtom->GetType() != AtomKind::Devezor || !BCmaskPatterns::FileExists())
        return;
    if (!BCmaskPatterns::HasSection(BCmaskPatterns::FilePath(), m_objAtom->GetBcSym()))
        return;
    frmBCmaskPattern dlg(this);
    dlg.nBcSym = m_objAtom->GetBcSym();
    dlg.Form_Load();
    dlg.exec();
    if (!dlg.sMask.isEmpty())
        txtForemattEntryField->setText(dlg.sMask);
}

void frmObjectSource::cmdPlacHldrClear_Click() { txtPlacHldrEntryField->clear(); }

void frmObjectSource::cmdStaticCharWiz_Click()
{
    if (!m_objAtom)
        return;
    // A barcode offers its symbology's characters; any other object plain text (50).
    const int16_t nSymbology = m_objAtom->GetType() == AtomKind::Devezor
                                   ? Globals1::fnbBcSymDLLConvert(m_objAtom->GetBcSym())
                                   : int16_t(50);
    int16_t nCode = 0;
    if (!InsertSymbol::PickSymbol(nSymbology, nCode, this))
        return;
    const QString ch = InsertSymbol::CharacterOf(nCode);
    if (m_objAtom->Does_CR_Apply())
        txtTextMulti->insertPlainText(ch);
    else
        txtTextSingle->insert(ch);
}

void frmObjectSource::cmdEDSsetup_Click()
{
    if (g_bEditMode) {
        Globals1::fnbMsgEditingMode();
        return;
    }
    // Saved without a column, the dialog closes and its opener shows the data-source dialog.
    m_bShowEDSAfterUnload = true;
    ValidateAndMaybeExit(true);
}

void frmObjectSource::showSeries(bool bNumeric)
{
    if (!ValidateAllForCurrentAtom(QString(), false))
        return;
    frmSampleSeries dlg(this);
    dlg.m_atom = m_objAtom;
    dlg.m_blnSerialNumeric = bNumeric;
    dlg.Form_Load();
    dlg.exec();
}

void frmObjectSource::cmdSerialDecimalShowSeries_Click() { showSeries(true); }
void frmObjectSource::cmdSerialAlphaShowSeries_Click() { showSeries(false); }

void frmObjectSource::RefreshDateTimeSample(bool bNormalise)
{
    if (bNormalise) {
        const QScopedValueRollback<bool> filling(m_bFilling, true);
        for (QLineEdit* t : {txtDTOffsetYrs, txtDTOffsetMns, txtDTOffsetDays})
            t->setText(ObjectSourceRules::NormalisedOffset(t->text()));
    }
    const int16_t y = offset(txtDTOffsetYrs), m = offset(txtDTOffsetMns), d = offset(txtDTOffsetDays);
    lblExampleDT->setText(QStringLiteral("  ") + Globals1::fnbDateTimeStr(selectedData(cboDateType),
                                                                          selectedData(cboMatDate),
                                                                          selectedData(cboMatTime), y, m, d));
}

void frmObjectSource::LoadAlphaSettings()
{
    if (!m_objAtom)
        return;
    txtSerialAlphaSetting[0]->setText(m_objAtom->ConvertDecimalNumToAlphaNumStr(m_objAtom->GetSerialAlphaSeed()));
    txtSerialAlphaSetting[1]->setText(m_objAtom->ConvertDecimalNumToAlphaNumStr(m_objAtom->GetSerialAlphaRollover()));
    txtSerialAlphaSetting[2]->setText(m_objAtom->ConvertDecimalNumToAlphaNumStr(m_objAtom->GetSerialAlphaReset()));
}

// ---- format test ----

void frmObjectSource::txtForemattEntryField_Change()
{
    if (!m_objAtom)
        return;
    const QString tab = tsFormat->tabText(tsFormat->currentIndex());
    if (tab == R.ID_FRMOBJECTSOURCE6_String5())
        m_objAtom->SetSFormat(txtForemattEntryField->text());
    else if (tab == R.ID_FRMOBJECTSOURCE6_String6())
        m_objAtom->SetSFormatBC(txtForemattEntryField->text());
    RunFormatTest();
}

void frmObjectSource::txtForemattSample_Change()
{
    m_sFormatSample = txtForemattSample->text();
    RunFormatTest();
}

void frmObjectSource::RunFormatTest()
{
    // The run caused by putting the last good format back shows the bare caption; the guard
    // is cleared again at once, so the next edit computes its result.
    if (m_bInFormatTest) {
        ShowFormatTestResult(QString());
        return;
    }
    if (!m_objAtom)
        return;
    QString sResult;
    {
        const QScopedValueRollback<bool> running(m_bInFormatTest, true);
        try {
            const QString tab = tsFormat->tabText(tsFormat->currentIndex());
            const int16_t nMode = tab == R.ID_FRMOBJECTSOURCE6_String5() ? 2 : tab == R.ID_FRMOBJECTSOURCE6_String6() ? 1 : 0;
            if (nMode != 0)
                sResult = m_sampleFormatter ? m_sampleFormatter(*m_objAtom, txtForemattSample->text(), nMode)
                                            : m_objAtom->GetSampleTestFormat(txtForemattSample->text(), nMode);
            m_sLastGoodFormat = txtForemattEntryField->text();
        } catch (...) {
            DialogService::Current().MsgBox(R.ID_FRM_FORMAT_INVALID_FORMAT_SEE_HELP_TEXT(), Vb::vbExclamation,
                                            R.ID_FRM_FORMAT_INVALID_FORMAT());
            txtForemattEntryField->setText(m_sLastGoodFormat);
            return;
        }
    }
    try {
        ShowFormatTestResult(sResult);
    } catch (...) {
        classTrace::Current().SysError(QStringLiteral("frmObjectSource::txtForemattSample_Change()"),
                                       TraceErr::FromCurrentException());
    }
}

void frmObjectSource::ShowFormatTestResult(const QString& sResult)
{
    lblForemattResult->setText(ObjectSourceRules::FormatTestResultCaption(sResult));
}

void frmObjectSource::cmdForemattClear_Click()
{
    txtForemattEntryField->clear();
    txtForemattSample->clear();
    m_sLastGoodFormat.clear();
    ShowFormatTestResult(QString());
    txtForemattEntryField->setFocus();
}

// ---- character set and list pickers ----

void frmObjectSource::cboSerialAlphaCharSet_Click()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmObjectSource::cboSerialAlphaCharSet_Click()"));
    if (!m_objAtom || cboSerialAlphaCharSet->currentIndex() < 0)
        return;
    m_objAtom->SetSerialAlphaCharSet(cboSerialAlphaCharSet->currentData().toInt());
    LoadAlphaSettings();
}

void frmObjectSource::refillPicker(QComboBox* picker)
{
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    picker->clear();
    if (classCustomListMgr* mgr = ProgramObjects::CustomListMgr())
        for (const auto& item : mgr->List(true))
            picker->addItem(item->ID());
    picker->setCurrentIndex(-1);
}

void frmObjectSource::FillSerialUserDefListCombo() { refillPicker(cboSerialUserDefList); }
void frmObjectSource::FillPromptUserDefListCombo() { refillPicker(cboPromptUserDefList); }

void frmObjectSource::cboSerialUserDefList_DropDown()
{
    // The list is read again; the chosen list stays chosen while it still exists.
    const QString sKeep = cboSerialUserDefList->currentIndex() >= 0 ? cboSerialUserDefList->currentText() : QString();
    FillSerialUserDefListCombo();
    if (!sKeep.isEmpty()) {
        const QScopedValueRollback<bool> filling(m_bFilling, true);
        cboSerialUserDefList->setCurrentIndex(cboSerialUserDefList->findText(sKeep, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void frmObjectSource::refreshPreview(QComboBox* picker, QTreeWidget* preview)
{
    preview->clear();
    const QString id = picker->currentIndex() >= 0 ? picker->currentText() : QString();
    classCustomListMgr* mgr = ProgramObjects::CustomListMgr();
    if (id.isEmpty() || !mgr || !mgr->DoesIDExist(id))
        return;
    for (const QStringList& row : mgr->PreviewRows(id))
        new QTreeWidgetItem(preview, row);
}

void frmObjectSource::RefreshSerialUserDefListPreviewControls() { refreshPreview(cboSerialUserDefList, lvSerialUserDefListPreview); }
void frmObjectSource::RefreshPromptUserDefListPreviewControls() { refreshPreview(cboPromptUserDefList, lvPromptUserDefListPreview); }

void frmObjectSource::managePicker(QComboBox* picker, QTreeWidget* preview)
{
    QString sKeep = picker->currentIndex() >= 0 ? picker->currentText() : QString();
    classCustomListMgr* mgr = ProgramObjects::CustomListMgr();
    if (mgr)
        mgr->ShowListMgrDlg();
    refillPicker(picker);
    if (!sKeep.isEmpty() && (!mgr || !mgr->DoesIDExist(sKeep)))
        sKeep.clear();
    if (!sKeep.isEmpty()) {
        const QScopedValueRollback<bool> filling(m_bFilling, true);
        picker->setCurrentIndex(picker->findText(sKeep, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    refreshPreview(picker, preview);
}

void frmObjectSource::ManageSerialUserDefLists() { managePicker(cboSerialUserDefList, lvSerialUserDefListPreview); }
void frmObjectSource::ManagePromptUserDefLists() { managePicker(cboPromptUserDefList, lvPromptUserDefListPreview); }

void frmObjectSource::cmdPicObjBrowse_Click()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmObjectSource::cmdPicObjBrowse_Click()"));
    bool bCancel = false;
    const QString sFile = PicVeltrane_BAS::PicLab_ShowDlg(txtPicObjStatic->text(), bCancel);
    if (!bCancel) {
        txtPicObjStatic->setText(sFile);
        cmdApply_Click();
    }
    if (cmdApply->isVisible() && cmdApply->isEnabled())
        cmdApply->setFocus();
}
