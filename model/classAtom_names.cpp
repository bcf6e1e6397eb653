// Names of label objects, substring groups, linked sub-values and the kind
// predicates.

#include "model/classAtom.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/Globals1.h"
#include "core/classTrace.h"
#include "model/IAtomDocument.h"
#include "platform/DialogService.h"
#include "text/classPtResource.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString baseOf(const QString& sName)
{
    const qsizetype n = sName.indexOf(QLatin1Char('.'));
    return n < 0 ? sName : sName.left(n);
}

QList<classAtom*> documentAtoms(int16_t nInternalID)
{
    IAtomDocument* doc = AtomDocuments::Find(nInternalID);
    return doc ? doc->AtomList() : QList<classAtom*>{};
}

bool isTextOrBarcode(int16_t nType) { return nType == AtomKind::Text || nType == AtomKind::Devezor; }

}

QString classAtom::GetName(bool bForDisplay) const
{
    if (bForDisplay && m_nType == AtomKind::Proton)
        return m_sSubSParent + QLatin1Char('.') + ProtonPropTitle(GetProtonID_Prop());
    return m_sName;
}

QString classAtom::GetBaseName() const { return baseOf(m_sName); }

QString classAtom::ProtonPropTitle(int16_t nPropID)
{
    switch (nPropID) {
    case 44: return g_objPtResource.ID_CLS_ATOM_PROP_CLASS_OF_SERVICE();
    case 43: return g_objPtResource.ID_CLS_ATOM_PROP_COUNTRY_CODE();
    case 42: return g_objPtResource.ID_CLS_ATOM_PROP_POSTAL_CODE();
    default: return {};
    }
}

void classAtom::GetNextAtomName()
{
    const QString sBase = Globals1::fnbAtomStr(m_nType);
    IAtomDocument* doc = AtomDocuments::Find(m_nInternalID);
    for (int i = 1; i < 9999; ++i) {
        const QString sName = sBase + QString::number(i);
        if (doc && doc->ItemExists(sName))
            continue;
        Store_sName(sName);
        if (g_bTraceOn)
            classTrace::Current().Log(QStringLiteral("classAtom::GetNextAtomName() sName=") + sName);
        DefaultSVPrompt(true);
        return;
    }
    classTrace::Current().LogicErr(QStringLiteral("classAtom::"), QStringLiteral("GetNextAtomName()"),
                                   QStringLiteral("atom not found"), true);
    Store_sName(g_objPtResource.ID_CLS_ATOM_SOFTWARE_ERROR());
}

QString classAtom::DefaultSVPromptFor(const QString& sName, const QString& sDisplayName) const
{
    if (m_nType == AtomKind::Picture)
        return g_objPtResource.ID_CLS_ATOM_ENTER_DISK_FILENAME() + QStringLiteral(" '") + sName + QLatin1Char('\'');
    if (m_nType == AtomKind::Proton)
        return g_objPtResource.ID_CLS_ATOM_ENTER_PROPERTY() + QStringLiteral(" '") + sDisplayName + QLatin1Char('\'');
    return g_objPtResource.ID_CLS_ATOM_ENTER_VALUE() + QStringLiteral(" '") + sName + QLatin1Char('\'');
}

bool classAtom::DefaultSVPrompt(bool bApply)
{
    const QString sPrompt = DefaultSVPromptFor(m_sName, GetName(true));
    if (bApply) {
        m_sSVPrompt = sPrompt;
        return false;
    }
    return m_sSVPrompt == sPrompt;
}

void classAtom::RenameMe(const QString& sNewName)
{
    DialogService& dlg = DialogService::Current();
    if (Is_SubS_Member()) {
        dlg.MsgBox(g_objPtResource.ID_CLS_ATOM_OBJ_NAME_MAY_NOT_BE_CHANGED(), Vb::vbOKOnly, AppInfo::ProgramTitle());
        return;
    }
    if (sNewName == m_sName)
        return;
    if (sNewName.contains(QLatin1Char('.'))) {
        dlg.MsgBox(g_objPtResource.ID_CLS_ATOM_OBJ_NAME_NO_PERIODS() + QStringLiteral(" ('.')"), Vb::vbOKOnly,
                   AppInfo::ProgramTitle());
        return;
    }
    IAtomDocument* doc = AtomDocuments::Find(m_nInternalID);
    if (doc && doc->ItemExists(sNewName)) {
        dlg.MsgBox(g_objPtResource.ID_CLS_ATOM_OBJ_NAME_ALREADY_EXISTS(), Vb::vbCritical, AppInfo::ProgramTitle());
        return;
    }
    const QString sOldName = m_sName;
    // A prompt that is still the default one follows the new name.
    const bool bDefaultPrompt = DefaultSVPrompt(false);
    Store_sName(sNewName);
    if (bDefaultPrompt)
        DefaultSVPrompt(true);
    if (IsSelected())
        SelectMe(true, 1);
    NotificationOfNameChange(sOldName, sNewName);
}

void classAtom::NotificationOfNameChange(const QString& sOldName, const QString& sNewName)
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("classAtom::NotificationOfNameChange()") + QStringLiteral("  old: '") +
                                  sOldName + QStringLiteral("'") + QStringLiteral("  new: '") + sNewName +
                                  QStringLiteral("'"));
    // Linked sub-values belong to the base name: B and its group parent B.000
    // share them, so only a change of base name moves them.
    const QString sOldBase = baseOf(sOldName);
    const QString sNewBase = baseOf(sNewName);
    QStringList noted;
    for (classAtom* p : documentAtoms(m_nInternalID)) {
        if (!p)
            continue;
        if (p->m_nSVType == AtomSource::BoundObject && p->m_sOOName == sOldName) {
            noted << p->m_sName;
            p->SetOOName(sNewName);
        }
        if (p->m_nType == AtomKind::Proton && sOldBase != sNewBase && p->m_sSubSParent == sOldBase) {
            const bool bDefaultPrompt = p->DefaultSVPrompt(false);
            p->SetParent(sNewBase);
            if (bDefaultPrompt)
                p->DefaultSVPrompt(true);
        }
    }
    if (!noted.isEmpty()) {
        DialogService::Current().MsgBox(g_objPtResource.ID_CLS_ATOM_OBJ_HAS_BEEN_RENAMED() + QLatin1Char(' ') + kCrLf +
                                            kCrLf + QLatin1Char('(') + noted.join(QStringLiteral(", ")) +
                                            QLatin1Char(')'),
                                        Vb::vbInformation, g_objPtResource.ID_CLS_ATOM_FYI());
    }
}

void classAtom::SetOOName(const QString& sTxt)
{
    if (sTxt != m_sOOName)
        SetDirty(true);
    m_sOOName = sTxt;
}

void classAtom::SetParent(const QString& s)
{
    Store_sSubSParent(s);
    SetDirty(true);
}

void classAtom::SetSubSMode(int16_t nSubSMode, bool bDeletion)
{
    if (bDeletion && nSubSMode != m_nSubSMode)
        ResetBoundObjects(m_sName);
    Store_nSubSMode(nSubSMode);
    const bool bDefaultPrompt = DefaultSVPrompt(false);
    if (nSubSMode < 0) {
        Store_sName(m_sSubSParent);
        Store_sSubSParent(QString());
    } else {
        // Three digits with leading zeros; a member past 999 keeps all its digits.
        Store_sName(m_sSubSParent + DelimiterForSubStringNames() +
                    QStringLiteral("%1").arg(int(nSubSMode), 3, 10, QLatin1Char('0')));
    }
    if (bDefaultPrompt)
        DefaultSVPrompt(true);
    if (nSubSMode == 0)
        m_bSubSTxIgPrevBlk = false;
    SetDirty(true);
}

void classAtom::ResetBoundObjects(const QString& sName)
{
    QStringList noted;
    for (classAtom* p : documentAtoms(m_nInternalID)) {
        if (p && p->m_nSVType == AtomSource::BoundObject && p->m_sOOName == sName) {
            noted << p->m_sName;
            p->SetOOName(QString());
            p->SetSVType(AtomSource::Static);
        }
    }
    if (!noted.isEmpty())
        Globals1::fnbMsgBoundObjectsReset(sName, noted.join(QStringLiteral(", ")));
}

void classAtom::new_atom_setup(int16_t nSub_S_Mode, int16_t nSVType)
{
    SelectMe(false, 2);
    SetSVType(nSVType);
    if (m_nType == AtomKind::Text)
        SetSValue(Globals1::fnbSample123Str(), false, false);
    else if (m_nType == AtomKind::Devezor)
        SetSValue(Globals1::fnbSample123Str(), true, false);
    Set_sPreString(QString());
    Set_sPostString(QString());
    SetSubSMode(nSub_S_Mode, false);
    bSetSubSTxIncBefore(true);
    nSetSubSTxIncBefore(32);
    bSetSubSTxIncAfter(false);
    nSetSubSTxIncAfter(13);
}

void classAtom::Init_ProtonID(int16_t nProton, const QString& sParentName)
{
    Store_nProtonID(nProton);
    SetParent(sParentName);
    GenesisTheAtom(AtomKind::Proton);
    SetSVType(AtomSource::Static);
    switch (nProton) {
    case 1: Store_sSValue(QStringLiteral("003")); break;
    case 2: Store_sSValue(QStringLiteral("840")); break;
    case 3: Store_sSValue(QString()); break;
    default: break;
    }
    m_bSelected = false;
    m_bBroken = false;
    SetDirty(true);
}

int16_t classAtom::GetProtonID_Prop() const
{
    int16_t nPropID = 0;
    if (Globals1::fnMapProtonIDToPropID(m_nProtonID, nPropID) != 0)
        return 0;
    return nPropID;
}

// ---- predicates ----

bool classAtom::Is_SubS_Parent() const { return isTextOrBarcode(m_nType) && m_nSubSMode == 0; }
bool classAtom::Is_SubS_Kid() const { return isTextOrBarcode(m_nType) && m_nSubSMode > 0; }
bool classAtom::Is_SubS_Member() const { return isTextOrBarcode(m_nType) && m_nSubSMode >= 0; }

bool classAtom::Is_OldestAncestor() const
{
    switch (m_nType) {
    case AtomKind::Line:
    case AtomKind::Rectangle:
    case AtomKind::Ellipse:
    case AtomKind::Picture: return true;
    case AtomKind::Text:
    case AtomKind::Devezor: return m_nSubSMode <= 0;
    default: return false;
    }
}

bool classAtom::IsVisibleAtDrawTime(int16_t nWorkPal) const
{
    return m_nType <= 7 && (nWorkPal == AtomTarget::Screen || m_bVisible);
}

bool classAtom::AmI_ChocoCapable() const
{
    return isTextOrBarcode(m_nType) && m_nSVType == AtomSource::Static && m_nSubSMode == -1;
}

bool classAtom::AmIAllStatic(const QList<classAtom*>& theColl) const
{
    if (m_nSVType != AtomSource::Static)
        return false;
    if (m_nSubSMode != 0)
        return true;
    for (const classAtom* p : theColl) {
        if (p && p->Is_SubS_Kid() && p->m_sSubSParent == m_sSubSParent && p->m_nSVType != AtomSource::Static)
            return false;
    }
    return true;
}

bool classAtom::IfBCHasCaption() const
{
    return !AtomSym::Is2D(m_nBcSym);
}

bool classAtom::IfBC_is_2D() const { return Globals1::fnbIsBcSym2D(m_nBcSym); }
