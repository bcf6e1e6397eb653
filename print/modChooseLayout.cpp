#include "print/modChooseLayout.h"

#include "core/ProgramObjects.h"
#include "core/classUnits.h"
#include "core/mod_Chars.h"
#include "platform/Vb.h"
#include "print/PrintWindowService.h"
#include "print/classLayout.h"
#include "text/PtText.h"

namespace modChooseLayout {
namespace {

QString familyType(const classLayout& l)
{
    const QString colon = mod_Chars::LocalizedColon();
    return QStringLiteral("(") + l.GetFamily() + u' ' + colon + u' ' + l.GetType() + u')';
}
}

QString DirectiveText(const classLayout& objOne, int16_t nMode)
{
    QString s = PtText(PtId::ID_FRM_CHSELAY_SETTINGS_DONT_MATCH) + u' ' + familyType(objOne) + QStringLiteral("\r\n\r\n") +
                PtText(PtId::ID_FRM_CHSELAY_NOTE_DIFFERENCES) + QStringLiteral("  ");
    if (nMode == 1)
        s += PtText(PtId::ID_FRM_CHSELAY_CHOOSE_DESIRED_GLOBAL) + u' ' + familyType(objOne);
    else if (nMode == 2)
        s += PtText(PtId::ID_FRM_CHSELAY_CHOOSE_DESIRED_LABEL);
    return s;
}

QList<Row> Rows(const classLayout& a, const classLayout& b)
{
    const classUnits* units = CurrentDocument::Units();
    auto measure = [units](float inches) { return Vb::CStr(units ? units->fConvertUnits(inches) : inches); };
    QList<Row> rows;
    auto text = [&rows](PtId caption, const QString& one, const QString& two) {
        rows << Row{PtText(caption), {one, two}, one != two};
    };
    auto length = [&](PtId caption, float one, float two) {
        rows << Row{PtText(caption), {measure(one), measure(two)}, one != two};
    };
    text(PtId::ID_frmChooseLayout_lblF_Family, a.GetFamily(), b.GetFamily());
    text(PtId::ID_frmChooseLayout_lblF_Type, a.GetType(), b.GetType());
    text(PtId::ID_frmChooseLayout_lblF_Desc, a.GetDesc(), b.GetDesc());
    text(PtId::ID_frmChooseLayout_lblF_Across, Vb::CStr(a.GetNumAcross()), Vb::CStr(b.GetNumAcross()));
    text(PtId::ID_frmChooseLayout_lblF_Down, Vb::CStr(a.GetNumDown()), Vb::CStr(b.GetNumDown()));
    length(PtId::ID_frmChooseLayout_lblF_MarginTop, a.GetMarginTop(), b.GetMarginTop());
    length(PtId::ID_frmChooseLayout_lblF_MarginLeft, a.GetMarginLeft(), b.GetMarginLeft());
    length(PtId::ID_frmChooseLayout_lblF_SpaceHorz, a.GetSpaceHorz(), b.GetSpaceHorz());
    length(PtId::ID_frmChooseLayout_lblF_SpaceVert, a.GetSpaceVert(), b.GetSpaceVert());
    length(PtId::ID_frmChooseLayout_lblF_Width, a.GetLabelWidth(), b.GetLabelWidth());
    length(PtId::ID_frmChooseLayout_lblF_Height, a.GetLabelHeight(), b.GetLabelHeight());
    text(PtId::ID_frmChooseLayout_lblF_RoundBorder, Vb::CStr(a.GetRoundedBorder()), Vb::CStr(b.GetRoundedBorder()));
    return rows;
}

int16_t ChooseLayout(const classLayout& objOne, const QString& sOne, const classLayout& objTwo, const QString& sTwo,
                     int16_t nMode)
{
    return PrintWindowService::Current().ChooseLayout(objOne, sOne, objTwo, sTwo, nMode);
}
}
