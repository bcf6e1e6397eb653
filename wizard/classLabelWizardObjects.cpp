// The object pages: the list of text and bar code objects (5, 2), the graphics page (5, 3) and
// the properties page (5, 4).

#include "wizard/LabelWizardHandlers.h"
#include "wizard/LabelWizardModel.h"

#include "core/AppInfo.h"
#include "core/Globals1.h"
#include "platform/DialogService.h"
#include "text/classPtResource.h"

#include <algorithm>

using namespace LabelWizardPages;

namespace {
constexpr int16_t kText = 5, kBarCode = 6;
constexpr int16_t kSVStatic = 0, kSVEds = 4;

// An object that is not its own oldest ancestor is left out, as are the other object types. Rows
// and the count share this test, so the list and the skip question agree.
bool isListed(const WizardObject& o) { return (o.nType == kText || o.nType == kBarCode) && o.bOldestAncestor; }
}

int classLabelWizardObjects::CountNumTextBCOldestAncestors(const QList<WizardObject>& objects)
{
    return int(std::count_if(objects.begin(), objects.end(), isListed));
}

// Turns the listed objects into display rows in document order; an empty document gives an empty
// list.
QList<WizardObjectRow> classLabelWizardObjects::Rows(const QList<WizardObject>& objects)
{
    const classPtResource& R = g_objPtResource;
    QList<WizardObjectRow> rows;
    for (const WizardObject& o : objects) {
        if (!isListed(o))
            continue;
        WizardObjectRow row;
        row.object = o;
        // The number comes from the rows so far, not from the position in the document: if the
        // second of three objects is not listed, the third still gets "2.".
        row.sCounter = QString::number(rows.size() + 1) + u'.';
        row.bTextIcon = o.nType == kText;
        row.sName = o.sName;
        const QString typeName = Globals1::fnbSVTypeStr(o.nSVType);
        // A static object shows its value, a data-source object its table and field or the
        // not-mapped text, and the rest their type name.
        if (o.nSVType == kSVStatic)
            row.sSource = o.sSValue;
        else if (o.nSVType == kSVEds)
            row.sSource = o.sTableDotField.isEmpty() ? Globals1::fnbNotMappedStr() : o.sTableDotField;
        else
            row.sSource = typeName;
        const QString blanks = QStringLiteral("  ");
        // The type name is put before the source unless the two are equal, which would show the
        // same word twice.
        row.sSourceToolTip = row.sSource == typeName ? blanks + row.sSource + blanks
                                                     : blanks + typeName + u' ' + row.sSource + blanks;
        row.sEditToolTip = R.ID_CLS_LABELWIZARDOBJECTS_EDIT_DATASRC_VALUE();
        row.sDeleteToolTip = R.ID_CLS_LABELWIZARDOBJECTS_DELETE_OBJ();
        rows.append(row);
    }
    return rows;
}

// The rows are kept in the model and the view gets the same list, so a row index means the same
// object in both. The scroll bar's visibility and range follow from the row count.
void classLabelWizardObjects::Fill(int16_t, int16_t)
{
    m_objForm->m_objectRows = Rows(m_objForm->Document().Objects());
    const int n = int(m_objForm->m_objectRows.size());
    m_objForm->View().SetObjectRows(m_objForm->m_objectRows, ScrollVisible(n), ScrollMax(n));
}

// True lets the user's action go ahead. Unlike the data-source page, a Yes makes no jump here and
// simply returns true.
bool classLabelWizardObjects::ValidatePersistScreen(int16_t intUserAction)
{
    if (intUserAction == kBack || intUserAction == kCloseBox)
        return true;
    // The document is counted afresh rather than through the stored rows, which date from the last
    // fill.
    if (CountNumTextBCOldestAncestors(m_objForm->Document().Objects()) > 0)
        return true;
    const classPtResource& R = g_objPtResource;
    const QString two = QStringLiteral("\r\n\r\n");
    const QString text = R.ID_CLS_LABELWIZARDOBJECTS_SKIP_SECTION() + two
                         + R.ID_CLS_LABELWIZARDOBJECTS_SKIPPING_SECTION() + two
                         + R.ID_CLS_LABELWIZARDOBJECTS_YES_TO_SKIP();
    return DialogService::Current().MsgBox(text, Vb::vbYesNo | Vb::vbQuestion, AppInfo::ProgramTitle()) == Vb::vbYes;
}

QString classLabelWizardOtherObjects::Instructions()
{
    const classPtResource& R = g_objPtResource;
    const QString two = QStringLiteral("\r\n\r\n");
    return R.ID_frmLabelWizard_lblOtherObjectInstructions() + two + R.ID_frmLabelWizard_lblStateOtherObjToolbox_0()
           + two + R.ID_frmLabelWizard_lblStateOtherObjToolbox_1() + two
           + R.ID_frmLabelWizard_lblStateOtherObjToolbox_2();
}

void classLabelWizardObjPositioning::Fill(int16_t, int16_t)
{
    const classPtResource& R = g_objPtResource;
    ILabelWizardDocument& doc = m_objForm->Document();
    // Objects of all types count here, so a document holding just a graphic passes true although
    // the list page shows no row for it.
    m_objForm->View().SetObjPositioning(!doc.Objects().isEmpty(),
                                        R.ID_CLS_LABELWIZARDOBJPOSITIONING_YOU_MAY_EDIT_PROPERTIES()
                                            + QStringLiteral("  ")
                                            + R.ID_CLS_LABELWIZARDOBJPOSITIONING_TO_ACCESS_PROPERTIES());
    // Deselecting comes before the refresh so that the preview is made with nothing selected.
    doc.UnSelectAll();
    m_objForm->RefreshWorkspacePreview();
}
