/*
 * Looks up, adds and removes printer papers and bins by position or by number, and checks a paper
 * size typed by the user. Both list classes share one template: their Add methods build a record
 * and pass it to add, which uses find to refuse a number already held. Remove and item go through
 * the same find, so they agree on what a key means. UserSizeError stands apart from the lists and
 * reads both sides through ReadLength.
 */
#include "print/classPapers.h"

#include "core/classTrace.h"
#include "core/mod_Localization.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "text/classPtResource.h"

#include <cmath>

namespace {
// These overloads are how the template reads a record's number; another record type needs its own.
int16_t numberOf(const classPaper& p) { return p.nPaperNum; }
int16_t numberOf(const classPaperBin& b) { return b.nBinNum; }
}

namespace PaperLists {

double ReadLength(const QString& sText)
{
    return Vb::Val(mod_Localization::TargetLanguage_NumStrConvert(1, sText, g_LangSchemeName));
}

QString UserSizeError(const QString& sWidth, const QString& sHeight, int& nBadSide)
{
    const double w = ReadLength(sWidth), h = ReadLength(sHeight);
    const classPtResource& r = g_objPtResource;
    // The negated test also catches NaN. The width is judged first, so 0 by 0 reports side 1.
    nBadSide = !(w > 0) ? 1 : !(h > 0) ? 2 : 0;
    if (nBadSide != 0)
        return r.ID_FRM_PAGESET_PAPER_SIZE_INVALID() + r.ID_FRM_PAGESET_CHOOSE_VALUE_GREATER_THAN_ZERO();
    // Reached only when both sides are above zero. 129 passes; 4 by 200 reports side 2.
    nBadSide = !(std::isfinite(w) && w <= kMaxUserSide) ? 1 : !(std::isfinite(h) && h <= kMaxUserSide) ? 2 : 0;
    if (nBadSide != 0)
        return r.ID_FRM_PAGESET_PAPER_SIZE_INVALID() +
               QStringLiteral("Please specify a value no greater than %1 inches.").arg(kMaxUserSide);
    return {};
}

template <class T>
int Keyed<T>::find(const QVariant& vKey) const
{
    // The variant's type decides the meaning: text "256" seeks the record numbered 256, while the
    // number 256 means the 256th record. Text must match exactly, so "01" does not find number 1.
    if (vKey.typeId() == QMetaType::QString) {
        const QString key = vKey.toString();
        for (int i = 0; i < m_items.size(); ++i)
            if (QString::number(numberOf(m_items[i])) == key)
                return i;
        return -1;
    }
    bool ok = false;
    const qlonglong pos = vKey.toLongLong(&ok);
    return ok && pos >= 1 && pos <= m_items.size() ? int(pos - 1) : -1;
}

template <class T>
T& Keyed<T>::add(const T& rec, int16_t number)
{
    if (find(QVariant(QString::number(number))) >= 0)
        throw VbError(457, QStringLiteral("This key is already associated with an element of this collection"),
                      QString::fromLatin1(m_traceName) + QStringLiteral("Add"));
    // The returned reference points into the list, so a later add or removal can invalidate it.
    m_items.append(rec);
    return m_items.last();
}

template <class T>
void Keyed<T>::Remove(const QVariant& vKey)
{
    const int i = find(vKey);
    if (i < 0)
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"),
                      QString::fromLatin1(m_traceName) + QStringLiteral("Remove"));
    m_items.removeAt(i);
}

template <class T>
T& Keyed<T>::item(const QVariant& vKey)
{
    const int i = find(vKey);
    if (i >= 0)
        return m_items[i];
    // Traced before the empty check, so a miss on an empty list is logged as well as thrown.
    if (g_bTraceOn)
        classTrace::Current().Log(QString::fromLatin1(m_traceName) + QStringLiteral("Item - ERROR - invalid index: ") +
                                  vKey.toString() + QStringLiteral(" - returning first one"));
    if (m_items.isEmpty())
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"),
                      QString::fromLatin1(m_traceName) + QStringLiteral("Item"));
    return m_items.first();
}

// The template bodies are in this source file, so other sources can link only against the record
// types instantiated here.
template class Keyed<classPaper>;
template class Keyed<classPaperBin>;
}

classPaper& classPapers::Add(const QString& sPaperName, float fPaperWid, float fPaperHt, int16_t nPaperNum)
{
    return add(classPaper{sPaperName, fPaperWid, fPaperHt, nPaperNum}, nPaperNum);
}

classPaperBin& classPaperBins::Add(const QString& sBinName, int16_t nBinNum)
{
    return add(classPaperBin{sBinName, nBinNum}, nBinNum);
}
