// The Source dialog: showing an object, its page row, the object tree, checking and
// writing the pages, OK and Apply, and the substring commands.

#include "design/ui/frmObjectSource.h"

#include "core/ui/ToolPictures.h"
#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/COMutils.h"
#include "core/Globals1.h"
#include "core/ProgramObjects.h"
#include "core/classTrace.h"
#include "core/mod_Chars.h"
#include "core/ui/CommonForm.h"
#include "design/BCmaskPatterns.h"
#include "design/ObjectSourceSubstrings.h"
#include "data/classEDS.h"
#include "model/AtomColEdits.h"
#include "model/IAtomDocument.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/DialogService.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/classPtResource.h"

#include <QHash>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {
const classPtResource& R = g_objPtResource;
using ObjectSourceRules::ObjSrcValues;

void setCombo(QComboBox* c, std::optional<int32_t> value)
{
    c->setCurrentIndex(value ? c->findData(*value) : -1);
}

std::optional<int32_t> comboData(const QComboBox* c)
{
    if (c->currentIndex() < 0)
        return std::nullopt;
    return c->currentData().toInt();
}

// A disabled text box shows the button face.
void enableBox(QLineEdit* t, bool b) { t->setEnabled(b); }
}

classAtomCol* frmObjectSource::document() const
{
    if (!m_objAtom)
        return nullptr;
    return dynamic_cast<classAtomCol*>(AtomDocuments::Find(m_objAtom->InternalID()));
}

QList<classAtom*> frmObjectSource::documentAtoms() const
{
    const classAtomCol* doc = document();
    return doc ? doc->Atoms() : QList<classAtom*>{};
}

QFrame* frmObjectSource::pageFrame(const QString& sName) const
{
    for (QFrame* f : m_pages)
        if (f->objectName() == sName)
            return f;
    return nullptr;
}

int16_t frmObjectSource::SelectedSourceType() const
{
    for (int i = 9; i >= 0; --i)
        if (optType[size_t(i)]->isChecked())
            return int16_t(i);
    return 0;
}

void frmObjectSource::PreShow(int16_t nSFocus, classAtom* theObject, classUndo* theUndo, bool blnAppyBtnVisible,
                              int16_t intDefaultInitialTab)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmObjectSource::PreShow()"));
    m_nInitialTab = intDefaultInitialTab;
    cmdApply->setVisible(blnAppyBtnVisible);
    m_nFocus = nSFocus;
    m_clsUndo = theUndo;
    m_objAtom = theObject;
    m_bTreeClicksOn = true;
    m_nCurAtomID = theObject ? theObject->GetAtomID() : int16_t(-1);
    try {
        ReloadCurrentObject(true);
    } catch (...) {
        // A step that fails is skipped; the dialog still opens.
    }
    // The title names the open label ("Object Source - Box.lab").
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(R.ID_CLS_GUNDO_OBJECT_SOURCE()));
    if (m_nInitialTab == 2 && m_clsPages.IsThisFrameApplicable(fraFormat))
        m_clsPages.ShowTabForThisFrame(fraFormat);
}

void frmObjectSource::ReloadCurrentObject(bool bSetOption)
{
    if (!m_objAtom)
        return;
    const int16_t nType = m_objAtom->GetSVType();
    RefreshAllForCurrentAtom(nType, true);
    if (bSetOption && nType >= 0 && nType <= 9)
        optType[size_t(nType)]->setChecked(true);
    RebuildTreeObjects();
}

void frmObjectSource::RefreshAllForCurrentAtom(int16_t intCntlIndex, bool bPopList)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmObjectSource::RefreshAllForCurrentAtom:intCntlIndex=") +
                                  QString::number(intCntlIndex) + QStringLiteral(", bPopList=") +
                                  (bPopList ? QStringLiteral("True") : QStringLiteral("False")));
    if (!m_objAtom)
        return;
    m_bShowEDSAfterUnload = false;
    showValues(ObjectSourceRules::LoadValues(*m_objAtom, intCntlIndex), intCntlIndex);
}

void frmObjectSource::enableDecimal(bool bRollover, bool bReset)
{
    enableBox(txtSerialDecimalRollover, bRollover);
    chkSerialDecimalReset->setEnabled(bRollover);
    lblSerialDecimalHdrReset->setEnabled(bRollover);
    enableBox(txtSerialDecimalReset, bRollover && bReset);
}

void frmObjectSource::enableAlpha(bool bRollover, bool bReset)
{
    enableBox(txtSerialAlphaSetting[1], bRollover);
    chkSerialAlphaReset->setEnabled(bRollover);
    lblSerialAlphaHdrReset->setEnabled(bRollover);
    enableBox(txtSerialAlphaSetting[2], bRollover && bReset);
}

void frmObjectSource::showValues(const ObjSrcValues& v, int16_t nSrcType)
{
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    classAtom& a = *m_objAtom;
    enableDecimal(false, false);
    enableAlpha(false, false);
    if (a.GetType() == AtomKind::Picture) {
        chkPicObjStretchToFit->setChecked(v.bPicStretch);
    } else {
        const bool bMulti = a.Does_CR_Apply();
        txtTextMulti->setVisible(bMulti);
        txtTextSingle->setVisible(!bMulti);
        if (a.GetType() == AtomKind::Text)
            chkIgPrevBlank->setEnabled(!a.Is_SubS_Parent());
        if (a.Is_SubS_Member()) {
            const QScopedValueRollback<bool> noClicks(m_bTreeClicksOn, false);
            chkIgPrevBlank->setChecked(v.bIgPrevBlk);
            chkIncBefore->setChecked(v.bIncBefore);
            chkIncAfter->setChecked(v.bIncAfter);
            for (QComboBox* c : {cboIncBefore, cboIncAfter}) {
                c->clear();
                c->addItem(R.ID_FRM_TXTDEF_CARRIAGE_RETURN(), 13);
                c->addItem(R.ID_FRM_TXTDEF_SPACE_CHAR(), 32);
            }
            setCombo(cboIncBefore, v.nIncBefore);
            setCombo(cboIncAfter, v.nIncAfter);
            chkSSinCaption->setChecked(v.bSSinCaption);
            chkSSinBCValue->setChecked(v.bSSinBCValue);
        }
        ShowFormatTestResult(QString());
        fillFormatRows();
        lblPlacHldrHeader->setText(R.ID_FRM_FORMAT_USE_AS_A_PLACEHOLDER() + QStringLiteral(" '") +
                                   Globals1::fnbSVTypeFancy(nSrcType) + u'\'');
        txtPlacHldrEntryField->setText(v.sPlaceholder);
    }
    RebuildTabsAndFrames(nSrcType);
    if (a.GetType() <= AtomKind::Picture && a.GetType() != AtomKind::Picture) {
        const classAtomCol* doc = document();
        optType[AtomSource::BoundObject]->setEnabled(!g_bEditMode && !(doc && doc->IfAnyOOSetToMe(a.GetName())));
    }
    switch (nSrcType) {
    case AtomSource::Static:
        if (a.GetType() == AtomKind::Picture) {
            txtPicObjStatic->setText(v.sPicFile);
            chkPicObjLinkToFile->setChecked(v.bPicLink);
        } else if (a.Does_CR_Apply()) {
            txtTextMulti->setPlainText(v.sValue);
        } else {
            txtTextSingle->setText(v.sValue);
        }
        break;
    case AtomSource::SerialNumeric:
        optSerialDecimalDirection[v.bDecDecrement ? 1 : 0]->setChecked(true);
        txtSerialDecimalStep->setText(v.sDecStep);
        txtSerialDecimalSeed->setText(v.sDecSeed);
        txtSerialDecimalEvery->setText(v.sDecEvery);
        chkSerialDecimalSaveNextSeed->setChecked(v.bDecSaveSeed);
        txtSerialDecimalRollover->setText(v.sDecRollover);
        chkSerialDecimalRollover->setChecked(v.bDecRollover);
        txtSerialDecimalReset->setText(v.sDecReset);
        chkSerialDecimalReset->setChecked(v.bDecReset);
        enableDecimal(v.bDecRollover, v.bDecReset);
        break;
    case AtomSource::SerialAlpha:
        cboSerialAlphaCharSet->setCurrentIndex(cboSerialAlphaCharSet->findData(a.GetSerialAlphaCharSet()));
        optSerialAlphaDirection[v.bAlphaDecrement ? 1 : 0]->setChecked(true);
        txtSerialAlphaStep->setText(v.sAlphaStep);
        txtSerialAlphaEvery->setText(v.sAlphaEvery);
        LoadAlphaSettings();
        chkSerialAlphaSaveNextSeed->setChecked(v.bAlphaSaveSeed);
        chkSerialAlphaRollover->setChecked(v.bAlphaRollover);
        chkSerialAlphaReset->setChecked(v.bAlphaReset);
        enableAlpha(v.bAlphaRollover, v.bAlphaReset);
        break;
    case AtomSource::UserList:
        if (const int i = cboSerialUserDefList->findText(v.sPickList, Qt::MatchExactly | Qt::MatchCaseSensitive); i >= 0)
            cboSerialUserDefList->setCurrentIndex(i);
        RefreshSerialUserDefListPreviewControls();
        txtLoopThruPickListStep->setText(v.sLoopStep);
        txtLoopThruPickListEvery->setText(v.sLoopEvery);
        break;
    case AtomSource::DateTime:
        if (v.nDateType && cboDateType->findData(*v.nDateType) >= 0)
            cboDateType->setCurrentIndex(cboDateType->findData(*v.nDateType));
        if (v.nDateFormat && cboMatDate->findData(*v.nDateFormat) >= 0)
            cboMatDate->setCurrentIndex(cboMatDate->findData(*v.nDateFormat));
        if (v.nTimeFormat && cboMatTime->findData(*v.nTimeFormat) >= 0)
            cboMatTime->setCurrentIndex(cboMatTime->findData(*v.nTimeFormat));
        txtDTOffsetYrs->setText(v.sOffYrs);
        txtDTOffsetMns->setText(v.sOffMns);
        txtDTOffsetDays->setText(v.sOffDays);
        RefreshDateTimeSample(false);
        break;
    case AtomSource::ExternalData:
        lblOOTitle->hide();
        cboOO->hide();
        lblAtomName->show();
        lblTxtFileDisplay->show();
        lblAtomName->setText(R.ID_FRM_TXTDEF_OBJ_MAPS_TO_COL());
        cboColumns->show();
        cboColumns->clear();
        showDataSourceColumns(v.sColumn);
        break;
    case AtomSource::BoundObject: {
        lblOOTitle->show();
        cboOO->show();
        lblAtomName->hide();
        lblTxtFileDisplay->hide();
        cboColumns->hide();
        cboOO->clear();
        cboOO->addItems(ObjectSourceRules::BindableNames(a, documentAtoms()));
        COMutils::ComboSelectText(cboOO, v.sBind);
        const bool bAny = cboOO->count() > 0;
        lblOOTitle->setText(bAny ? R.ID_FRM_TXTDEF_BIND_SRC_TO_OBJ() : R.ID_FRM_TXTDEF_NO_BINDABLE_OBJS());
        cboOO->setEnabled(bAny);
        break;
    }
    case AtomSource::Prompt:
    case AtomSource::PromptUserList:
        txtPrompt->setText(v.sPrompt);
        setCombo(cboPromptColor, v.lPromptColor);
        setCombo(cboPromptFrequency, v.nPromptFrequency);
        fraPromptUserDefListAttributes->setVisible(nSrcType == AtomSource::PromptUserList);
        if (nSrcType == AtomSource::PromptUserList) {
            if (const int i = cboPromptUserDefList->findText(v.sPromptList, Qt::MatchExactly | Qt::MatchCaseSensitive);
                i >= 0)
                cboPromptUserDefList->setCurrentIndex(i);
            RefreshPromptUserDefListPreviewControls();
        }
        break;
    default:
        break;
    }
    fraTypes->update();
}

void frmObjectSource::showDataSourceColumns(const QString& sColumn)
{
    classEDS* eds = CurrentDocument::EDS();
    const QString head = R.ID_SOURCE_WORD() + mod_Chars::LocalizedColon() + u' ';
    const QString name = eds ? eds->Get_sPrettyNameForDataSource() : QString();
    const QFontMetrics fm(lblTxtFileDisplay->font());
    // Before its first layout the label is narrow: the page's usual width then.
    const int room = std::max(lblTxtFileDisplay->width(), 330) - fm.horizontalAdvance(head);
    lblTxtFileDisplay->setText(head + COMutils::FitPathToWidth(name, room, fm));
    lblTxtFileDisplay->setToolTip(name);
    if (!eds || !eds->IfGoodToGo())
        return;
    for (int i = 0; i < eds->SelectedFields.Count(); ++i)
        cboColumns->addItem(eds->GetPrettyFieldName(eds->SelectedFields.At(i)));
    COMutils::ComboSelectText(cboColumns, sColumn);
}

int frmObjectSource::dataSourceColumnCount() const
{
    classEDS* eds = CurrentDocument::EDS();
    return eds ? eds->SelectedFields.Count() : 0;
}

void frmObjectSource::fillFormatRows()
{
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    const QSignalBlocker bp(chkIncludePrefix), bs(chkIncludeSuffix);
    if (m_nFormatTarget == 1) {
        txtForemattEntryField->setText(m_objAtom->GetSFormat());
        chkIncludePrefix->setChecked(m_objAtom->IfIncludePrefix());
        chkIncludeSuffix->setChecked(m_objAtom->IfIncludeSuffix());
    } else if (m_nFormatTarget == 2) {
        txtForemattEntryField->setText(m_objAtom->GetSFormatBC());
        chkIncludePrefix->setChecked(m_objAtom->IfIncludePrefixBC());
        chkIncludeSuffix->setChecked(m_objAtom->IfIncludeSuffixBC());
    }
}

void frmObjectSource::RebuildTabsAndFrames(int16_t nSrcType)
{
    classAtom& a = *m_objAtom;
    // A step that fails is reported and the next one still runs, so the rest of the row is built.
    auto step = [this](const std::function<void()>& f) { guarded("RebuildTabsAndFrames()", f); };
    step([&] {
        m_clsPages.ClearList();
        for (QFrame* f : m_pages)
            f->hide();
        cmdEDSsetup->hide();
        cmdPattern->hide();
        FraFormatNew->hide();
    });
    ObjectSourceRules::PageRow row;
    bool bBuilt = false;
    step([&] {
        row = ObjectSourceRules::BuildPageRow(a, nSrcType, documentAtoms(), BCmaskPatterns::FileExists(),
                                              dataSourceColumnCount());
        bBuilt = true;
    });
    step([&] {
        FraFormatNew->setVisible(row.bShowFormatNew);
        cmdPattern->setVisible(row.bShowPattern);
        cmdEDSsetup->setVisible(row.bShowEDSsetup);
        for (const ObjectSourceRules::Page& p : row.pages)
            m_clsPages.AddHelperItem(pageFrame(p.sFrame), p.sInstruction, p.sCaption, p.lHelpID);
        if (!row.sFormatInstruction.isEmpty())
            m_sFormatInstruction = row.sFormatInstruction;
    });
    step([&] {
        // Without a row the flags and options stay as they are.
        if (!bBuilt || a.GetType() != AtomKind::Devezor)
            return;
        const QSignalBlocker bp(chkIncludePrefix), bs(chkIncludeSuffix);
        chkIncludePrefix->setEnabled(row.bPrefixEnabled);
        chkIncludeSuffix->setEnabled(row.bSuffixEnabled);
        if (!row.bPrefixEnabled)
            a.SetIncludePrefix(false);
        if (!row.bSuffixEnabled)
            a.SetIncludeSuffix(false);
    });
    step([&] {
        if (!bBuilt)
            return;
        // In label-file editing mode only external data can be chosen, whatever the page row says.
        for (int i = 0; i < 10; ++i)
            optType[size_t(i)]->setEnabled(g_bEditMode ? i == AtomSource::ExternalData : row.optEnabled[size_t(i)]);
        if (row.bClearOpt9 && optType[9]->isChecked()) {
            m_optGroup->setExclusive(false);
            optType[9]->setChecked(false);
            m_optGroup->setExclusive(true);
        }
    });
    step([&] {
        m_clsPages.ReconstructAllTabs();
        tsFormat->hide();
    });
}

void frmObjectSource::RebuildTreeObjects()
{
    const QSignalBlocker block(tvObjects);
    tvObjects->clear();
    const QList<ObjectSourceRules::TreeNode> nodes = ObjectSourceRules::BuildTree(documentAtoms(), m_nCurAtomID);
    QTreeWidgetItem* selected = nullptr;
    // The node pictures: the toolbox's pictures of the text, bar code and picture tools.
    static const QHash<QString, int> pictures = {{QStringLiteral("key_text"), 530},
                                                 {QStringLiteral("key_devezor"), 531},
                                                 {QStringLiteral("key_picture"), 535}};
    auto item = [&selected](const ObjectSourceRules::TreeNode& n, QTreeWidgetItem* it) {
        it->setText(0, n.sText);
        if (const int nPicture = pictures.value(n.sImage); nPicture != 0)
            it->setIcon(0, ToolPictures::Icon(nPicture));
        it->setData(0, Qt::UserRole, int(n.nID));
        it->setData(0, Qt::UserRole + 1, n.sKey);
        it->setData(0, Qt::UserRole + 2, n.sImage);
        if (n.bSelected)
            selected = it;
    };
    for (const ObjectSourceRules::TreeNode& n : nodes) {
        auto* top = new QTreeWidgetItem(tvObjects);
        item(n, top);
        for (const ObjectSourceRules::TreeNode& k : n.kids)
            item(k, new QTreeWidgetItem(top));
        top->setExpanded(true);
    }
    if (selected)
        tvObjects->setCurrentItem(selected);
    const bool bMember = m_objAtom && m_objAtom->Is_SubS_Member();
    const bool bNone = !m_objAtom || m_objAtom->GetType() == AtomKind::Picture;
    cmdNewSubstringChild->setVisible(!bNone && bMember);
    cmdDeleteSubstringChild->setVisible(!bNone && bMember);
    cmdConvertToSubString->setVisible(!bNone && !bMember);
}

void frmObjectSource::ObjectListClick()
{
    QTreeWidgetItem* it = tvObjects->currentItem();
    if (!it)
        return;
    const auto nID = int16_t(it->data(0, Qt::UserRole).toInt());
    m_nFormatTarget = 1;
    if (!m_bTreeClicksOn) {
        m_nCurAtomID = nID;
        return;
    }
    classAtomCol* doc = document();
    if (!doc)
        return;
    int16_t nErr = 0;
    classAtom* clicked = doc->GetAtomRfr(nID, nErr, false);
    if (clicked && clicked != m_objAtom && ValidateAllForCurrentAtom(R.ID_FRM_TXTDEF_CANT_SELECT_DIFF_SUBSTRING(), false)) {
        m_objAtom = clicked;
        m_nCurAtomID = nID;
        ReloadCurrentObject(true);
        doc->UnSelectAll(false, 2);
        clicked->SelectMe(true, 2);
        doc->ReDrawAll();
        return;
    }
    // Set the tree back to the current object.
    const QScopedValueRollback<bool> noClicks(m_bTreeClicksOn, false);
    const QSignalBlocker block(tvObjects);
    for (QTreeWidgetItemIterator i(tvObjects); *i; ++i)
        if ((*i)->data(0, Qt::UserRole).toInt() == m_nCurAtomID)
            tvObjects->setCurrentItem(*i);
}

ObjSrcValues frmObjectSource::ControlValues() const
{
    ObjSrcValues v;
    v.nSrcType = SelectedSourceType();
    const bool bMulti = m_objAtom && m_objAtom->Does_CR_Apply();
    v.sValue = bMulti ? txtTextMulti->toPlainText() : txtTextSingle->text();
    v.sPicFile = txtPicObjStatic->text();
    v.bPicLink = chkPicObjLinkToFile->isChecked();
    v.bPicStretch = chkPicObjStretchToFit->isChecked();
    v.bDecDecrement = !optSerialDecimalDirection[0]->isChecked();
    v.sDecStep = txtSerialDecimalStep->text();
    v.sDecSeed = txtSerialDecimalSeed->text();
    v.sDecEvery = txtSerialDecimalEvery->text();
    v.sDecRollover = txtSerialDecimalRollover->text();
    v.sDecReset = txtSerialDecimalReset->text();
    v.bDecRollover = chkSerialDecimalRollover->isChecked();
    v.bDecReset = chkSerialDecimalReset->isChecked();
    v.bDecSaveSeed = chkSerialDecimalSaveNextSeed->isChecked();
    v.bAlphaDecrement = !optSerialAlphaDirection[0]->isChecked();
    v.sAlphaStep = txtSerialAlphaStep->text();
    v.sAlphaEvery = txtSerialAlphaEvery->text();
    v.sAlphaSeed = txtSerialAlphaSetting[0]->text();
    v.sAlphaRollover = txtSerialAlphaSetting[1]->text();
    v.sAlphaReset = txtSerialAlphaSetting[2]->text();
    v.bAlphaRollover = chkSerialAlphaRollover->isChecked();
    v.bAlphaReset = chkSerialAlphaReset->isChecked();
    v.bAlphaSaveSeed = chkSerialAlphaSaveNextSeed->isChecked();
    v.sPickList = cboSerialUserDefList->currentIndex() >= 0 ? cboSerialUserDefList->currentText() : QString();
    v.sLoopStep = txtLoopThruPickListStep->text();
    v.sLoopEvery = txtLoopThruPickListEvery->text();
    auto data16 = [](const QComboBox* c) -> std::optional<int16_t> {
        const auto d = comboData(c);
        return d ? std::optional<int16_t>(int16_t(*d)) : std::nullopt;
    };
    v.nDateType = data16(cboDateType);
    v.nDateFormat = data16(cboMatDate);
    v.nTimeFormat = data16(cboMatTime);
    v.sOffYrs = txtDTOffsetYrs->text();
    v.sOffMns = txtDTOffsetMns->text();
    v.sOffDays = txtDTOffsetDays->text();
    v.sColumn = cboColumns->currentText();
    v.sBind = cboOO->currentText();
    v.sPrompt = txtPrompt->text();
    v.lPromptColor = comboData(cboPromptColor);
    v.nPromptFrequency = comboData(cboPromptFrequency);
    v.sPromptList = cboPromptUserDefList->currentIndex() >= 0 ? cboPromptUserDefList->currentText() : QString();
    v.bIgPrevBlk = chkIgPrevBlank->isChecked();
    v.bIncBefore = chkIncBefore->isChecked();
    v.bIncAfter = chkIncAfter->isChecked();
    v.nIncBefore = data16(cboIncBefore);
    v.nIncAfter = data16(cboIncAfter);
    v.bSSinCaption = chkSSinCaption->isChecked();
    v.bSSinBCValue = chkSSinBCValue->isChecked();
    v.sSSinCaptionText = chkSSinCaption->text();
    v.sSSinBCValueText = chkSSinBCValue->text();
    v.sPlaceholder = txtPlacHldrEntryField->text();
    return v;
}

QString frmObjectSource::FormatValidationMessage(const QString& sContext) const
{
    return m_objAtom ? ObjectSourceRules::FormatValidationMessage(*m_objAtom, sContext) : QString();
}

bool frmObjectSource::ValidateAllForCurrentAtom(const QString& sContext, bool bNoColumnNeeded)
{
    if (!m_objAtom)
        return false;
    const ObjSrcValues v = ControlValues();
    if (const auto fault = ObjectSourceRules::Validate(v, *m_objAtom, bNoColumnNeeded)) {
        DialogService::Current().MsgBox(FormatValidationMessage(sContext) + fault->sResolution, Vb::vbCritical,
                                        AppInfo::ProgramTitle());
        if (QFrame* f = pageFrame(fault->sFrame))
            m_clsPages.ShowTabForThisFrame(f);
        if (!fault->sFocus.isEmpty())
            if (auto* w = findChild<QWidget*>(fault->sFocus); w && w->isVisible() && w->isEnabled())
                w->setFocus();
        return false;
    }
    if (v.nSrcType == AtomSource::DateTime) {
        const QScopedValueRollback<bool> filling(m_bFilling, true);
        for (QLineEdit* t : {txtDTOffsetYrs, txtDTOffsetMns, txtDTOffsetDays})
            t->setText(ObjectSourceRules::NormalisedOffset(t->text()));
        RefreshDateTimeSample(true);
    }
    Persist_Stuff();
    return true;
}

void frmObjectSource::Persist_Stuff()
{
    if (!m_objAtom)
        return;
    // The label was locked while the dialog was up: its objects keep their values.
    if (const classAtomCol* b = CurrentDocument::Bucket(); b && AtomColEdits::EditsLocked(*b) && b->AtomList().contains(m_objAtom))
        return;
    ObjectSourceRules::Persist(*m_objAtom, document(), ControlValues(), m_clsPages.FrameNames());
}

bool frmObjectSource::ValidateAndMaybeExit(bool bFromSetup)
{
    bool bPassed = false;
    try {
        bPassed = ValidateAllForCurrentAtom(QString(), bFromSetup);
    } catch (...) {
        // A failure while checking or writing keeps the dialog open.
        classTrace::Current().SysError(QStringLiteral("frmObjectSource::ValidateAndMaybeExit"),
                                       TraceErr::FromCurrentException());
        return false;
    }
    if (bPassed)
        done(QDialog::Accepted);
    return bPassed;
}

void frmObjectSource::cmdOK_Click() { ValidateAndMaybeExit(false); }

void frmObjectSource::cmdApply_Click() { ValidateAllForCurrentAtom(QString(), false); }

// ---- substrings ----

void frmObjectSource::ShowObjectListPopupMenu()
{
    if (!m_objAtom || m_objAtom->GetType() == AtomKind::Picture)
        return;
    if (!m_objAtom->Is_SubS_Member()) {
        mnuConvertToSubstring->setText(R.ID_FRMOBJECTSOURCE_String35());
        mnuHiddenObjectListNonSSAtom->popup(QCursor::pos());
    } else {
        mnuAddSubstringChild->setText(R.ID_FRMOBJECTSOURCE_String31());
        mnuDelSubstringChild->setText(R.ID_FRMOBJECTSOURCE_String34() + QStringLiteral(" '") + m_objAtom->GetName() +
                                      u'\'');
        mnuHiddenObjectListSSAtom->popup(QCursor::pos());
    }
}

void frmObjectSource::ConvertObjectIntoSubStrings()
{
    classAtomCol* doc = document();
    if (!doc || !ValidateAllForCurrentAtom(R.ID_FRM_TXTDEF_CANT_SPLIT_INTO_SUBSTRINGS(), false))
        return;
    if (classAtom* kid = ObjectSourceSubstrings::ChangeAtomIntoSubStrings(*doc, *m_objAtom)) {
        m_objAtom = kid;
        m_nCurAtomID = kid->GetAtomID();
        // The new member's own source is selected: a source left selected from the converted
        // object would be written into the member by the next save.
        ReloadCurrentObject(true);
    }
}

void frmObjectSource::AddNewSubStringChildAtom()
{
    classAtomCol* doc = document();
    if (!doc || !ValidateAllForCurrentAtom(R.ID_FRM_TXTDEF_CANNOT_ADD_NEW_ENTRY(), false))
        return;
    if (classAtom* kid = ObjectSourceSubstrings::Add_One(*doc, *m_objAtom)) {
        m_objAtom = kid;
        m_nCurAtomID = kid->GetAtomID();
        ReloadCurrentObject(true);
        Persist_Stuff();
    }
}

void frmObjectSource::DeleteSubStringChildAtom()
{
    classAtomCol* doc = document();
    if (!doc)
        return;
    // Nothing is written unless the member was deleted (the controls then show the new current object).
    if (classAtom* next = ObjectSourceSubstrings::Delete_One(*doc, *m_objAtom)) {
        m_objAtom = next;
        m_nCurAtomID = next->GetAtomID();
        ReloadCurrentObject(true);
        Persist_Stuff();
    }
}
