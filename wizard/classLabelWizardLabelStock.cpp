// The example-label page (2, 1) and the label-stock page (3, 2).

#include "wizard/LabelWizardHandlers.h"
#include "wizard/LabelWizardModel.h"

#include "text/classPtResource.h"

void classLabelWizardTemplates::Fill(int16_t, int16_t)
{
    const classPtResource& R = g_objPtResource;
    m_objForm->View().SetTemplateTexts(R.ID_CLS_LABELWIZARDTEMPLATES_TO_SAVE_TIME() + QStringLiteral("\r\n\r\n")
                                           + R.ID_CLS_LABELWIZARDTEMPLATES_TO_CHOOSE_PREDEFINED(),
                                       R.ID_CLS_LABELWIZARDTEMPLATES_OTHERWISE_DESIGN_SCRATCH());
}

// Family F, type T, description D, 2 across and 5 down give "F, T - D, " followed by the
// across/down words and " (2, 5)".
QString classLabelWizardLabelStock::StockText(const WizardLayoutInfo& layout)
{
    QString s = layout.sFamily + QStringLiteral(", ") + layout.sType;
    // Trimming serves the test only: a description of blanks is left out with its dash, another is
    // added with its own blanks.
    if (!layout.sDesc.trimmed().isEmpty())
        s += QStringLiteral(" - ") + layout.sDesc;
    s += QStringLiteral(", ") + g_objPtResource.ID_CLS_LABELWIZARDLABELSTOCK_ACROSS_DOWN() + QStringLiteral(" (")
         + QString::number(layout.nAcross) + QStringLiteral(", ") + QString::number(layout.nDown) + u')';
    return s;
}

void classLabelWizardLabelStock::Fill(int16_t, int16_t)
{
    ILabelWizardDocument& doc = m_objForm->Document();
    ILabelWizardView& view = m_objForm->View();
    view.SetLabelStock(StockText(doc.Layout()), doc.PrinterName());
    // The preview is drawn separately from the texts, so it has to be asked for on each fill.
    view.RefreshLayoutPreview();
}
