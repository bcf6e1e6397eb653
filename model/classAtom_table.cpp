// The object's row in the object table: writing every column on its own,
// reading each column on its own (missing, Null or unconvertible columns keep
// the member's initial value), and the upgrade of old line rows.

#include "model/classAtom.h"

#include "core/classTrace.h"
#include "model/AtomTable.h"
#include "model/AtomValueContext.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QHash>

#include <cmath>

namespace {
// The largest position or size an object may have in a file, in inches (a sheet is at most
// 30 inches with margins of 20).
constexpr int kMaxStoredInches = 100;


// The member each column holds, for the columns that hold a member.
const QHash<QString, const AtomMemberInfo*>& membersByColumn()
{
    static const QHash<QString, const AtomMemberInfo*> map = [] {
        QHash<QString, const AtomMemberInfo*> m;
        for (const AtomMemberInfo& info : classAtom::MemberTable()) {
            if (info.column.name)
                m.insert(QString::fromLatin1(info.column.name), &info);
        }
        return m;
    }();
    return map;
}

// A text that is written as a zero-length text, never as Null.
QString nonNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

bool isColumn(const AtomTable::Column& c, const char* name) { return qstrcmp(c.name, name) == 0; }

// Columns that no member fills on its own.
bool isSpecial(const AtomTable::Column& c)
{
    return isColumn(c, AtomTable::kPictureData) || isColumn(c, AtomTable::kValueMemo)
        || isColumn(c, AtomTable::kValueShort) || isColumn(c, AtomTable::kTxtColumnZB)
        || isColumn(c, AtomTable::kAutoDigitsOldN) || isColumn(c, AtomTable::kAutoDigitsOldB);
}

// A column's value converted to the member's type; false when it does not convert.
template <class T>
bool convert(const QVariant& v, T& out)
{
    try {
        if constexpr (std::is_same_v<T, QString>) {
            out = Vb::CStr(v);
        } else if constexpr (std::is_same_v<T, bool>) {
            out = Vb::CBool(v);
        } else if constexpr (std::is_same_v<T, int16_t>) {
            out = Vb::CInt(v);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            out = Vb::CLng(v);
        } else if constexpr (std::is_same_v<T, float>) {
            out = Vb::CSng(v);
        } else {
            out = Vb::CDbl(v);
        }
        return true;
    } catch (const VbError&) {
        return false;
    }
}

}

QString classAtom::DBT_Name(int16_t nTblMode) { return AtomTable::DBT_Name(nTblMode); }

bool classAtom::DBT_Exists(const jet::Database& dbObj, int16_t nTblMode) { return AtomTable::DBT_Exists(dbObj, nTblMode); }

void classAtom::DBT_Create(jet::Database& dbObj, int16_t nTblMode) { AtomTable::DBT_Create(dbObj, nTblMode); }

AtomRowFormat classAtom::RowFormat()
{
    AtomRowFormat f;
    f.tableName = [](int16_t nTblMode) { return DBT_Name(nTblMode); };
    f.createTable = [](jet::Database& db, int16_t nTblMode) { DBT_Create(db, nTblMode); };
    f.newRow = [] { return std::make_shared<classAtom>(); };
    return f;
}

void classAtom::DBT_SaveData(jet::Recordset& rs) const
{
    rs.AddNew();
    try {
        for (const AtomTable::Column& c : AtomTable::Columns()) {
            const QString sName = QString::fromLatin1(c.name);
            if (isColumn(c, AtomTable::kAutoDigitsOldN) || isColumn(c, AtomTable::kAutoDigitsOldB))
                continue;
            if (isColumn(c, AtomTable::kPictureData)) {
                // Embedded picture bytes as they are; Null for everything else.
                DBT_PictureSave(rs);
            } else if (isColumn(c, AtomTable::kTxtColumnZB)) {
                rs.Fields(sName).SetValue(QVariant::fromValue<int16_t>(0));
            } else if (isColumn(c, AtomTable::kValueShort)) {
                rs.Fields(sName).SetValue(nonNull(m_sSValue.left(255)));
            } else if (isColumn(c, AtomTable::kValueMemo)) {
                jet::Field f = rs.Fields(sName);
                if (m_sSValue.isEmpty())
                    f.SetValue(nonNull(QString()));
                else
                    f.AppendChunk(m_sSValue.toUtf8());
            } else {
                const AtomMemberInfo* m = membersByColumn().value(sName);
                if (!m)
                    throw VbError(3265, QStringLiteral("No member is stored in the column ") + sName + QStringLiteral("."),
                                  QStringLiteral("classAtom::DBT_SaveData()"));
                QVariant v = std::visit([&](auto p) { return QVariant::fromValue(this->*p); }, m->ptr);
                if (c.type == jet::DataType::Double && v.metaType() == QMetaType::fromType<float>())
                    v = QVariant(double(v.toFloat()));
                else if (v.metaType() == QMetaType::fromType<QString>())
                    v = nonNull(v.toString());
                try {
                    rs.Fields(sName).SetValue(v);
                } catch (const VbError& e) {
                    // Name the column and the object: the row's refusal fails the save.
                    throw VbError(e.Number(),
                                  e.Description() + QStringLiteral(" (column ") + sName + QStringLiteral(" of Object '")
                                      + m_sName + QStringLiteral("')"),
                                  QStringLiteral("classAtom::DBT_SaveData()"));
                }
            }
        }
        rs.Update();
    } catch (...) {
        rs.CancelUpdate();
        throw;
    }
}

void classAtom::DBT_OpenData(jet::Recordset& rs, int16_t nSchemaVersion)
{
    auto read = [&rs](const char* name, QVariant& out) {
        const int idx = rs.FieldIndex(QString::fromLatin1(name));
        if (idx < 0)
            return false;
        out = rs.Fields(idx).Value();
        return !out.isNull();
    };
    m_bPicLinkFile = false;
    bool bFillColorRead = false;
    for (const AtomTable::Column& c : AtomTable::Columns()) {
        if (isSpecial(c))
            continue;
        const AtomMemberInfo* m = membersByColumn().value(QString::fromLatin1(c.name));
        QVariant v;
        if (!m || !read(c.name, v))
            continue;
        if (m->ptr == AtomMemberInfo::Ptr(&classAtom::m_lFillColor)) {
            int32_t n = 0;
            bFillColorRead = convert(v, n);
            if (bFillColorRead)
                m_lFillColor = n;
            continue;
        }
        if (m->ptr == AtomMemberInfo::Ptr(&classAtom::m_nPromptFrequency)) {
            int32_t n = 0;
            if (convert(v, n))
                PromptFrequency(n);
            continue;
        }
        std::visit(
            [&](auto p) {
                using T = std::remove_reference_t<decltype(this->*p)>;
                T value{};
                if (convert(v, value))
                    this->*p = value;
            },
            m->ptr);
    }

    // A colour the row does not give is the kind's own, not black: a barcode's background
    // black would hide its bars.
    if (!bFillColorRead)
        m_lFillColor = KindFillColor(m_nType);

    // An alphabetic series only increments: another direction is read as incrementing.
    if (m_nSerialAlphaDirection != 0) {
        classTrace::Current().Log(QStringLiteral("classAtom::DBT_OpenData() object '") + m_sName +
                                  QStringLiteral("': nSerialAlphaDirection is ") +
                                  QString::number(m_nSerialAlphaDirection) +
                                  QStringLiteral(", an alphabetic serial number only increments; "
                                                 "read as 0 (incrementing)"));
        m_nSerialAlphaDirection = 0;
    }

    // Geometry beyond any label (inches) is refused: drawing it would overflow every device.
    const struct {
        const char* column;
        float value;
    } geometry[] = {{"fTop", m_fTop}, {"fLeft", m_fLeft}, {"fWidth", m_fWidth}, {"fHeight", m_fHeight}};
    for (const auto& g : geometry)
        if (!std::isfinite(g.value) || std::fabs(g.value) > kMaxStoredInches)
            throw VbError(3343,
                          QStringLiteral("The object %1 stored in the file is not valid: %2 is %3, outside -%4 to %4.")
                              .arg(m_sName, QLatin1String(g.column), QString::number(double(g.value)))
                              .arg(kMaxStoredInches),
                          QStringLiteral("classAtom"));

    // The value text: the memo copy when it could be read, else the short copy.
    QString sMemo = QString::fromLatin1(AtomTable::kMemoSentinel);
    QString sShort;
    QVariant v;
    if (read(AtomTable::kValueMemo, v))
        convert(v, sMemo);
    if (read(AtomTable::kValueShort, v))
        convert(v, sShort);
    m_sSValue = sMemo != QLatin1String(AtomTable::kMemoSentinel) ? sMemo : sShort;

    // The picture bytes as stored (a table without the column has none).
    m_baPictureData.clear();
    if (read(AtomTable::kPictureData, v))
        m_baPictureData = v.toByteArray();

    m_bBroken = false;
    DBT_UpgradeOldRow(nSchemaVersion);
    DBT_PictureOpen(rs);
}

void classAtom::DBT_LeaveLostGroup()
{
    classTrace::Current().Log(QStringLiteral("classAtom::DBT_OpenData() object '") + m_sName +
                              QStringLiteral("': member ") + QString::number(m_nSubSMode) + QStringLiteral(" of group '") +
                              m_sSubSParent + QStringLiteral("', a group without a parent; read as an object of its own"));
    Store_nSubSMode(-1);
    Store_sSubSParent(QString());
}

void classAtom::DBT_UpgradeOldRow(int16_t nSchemaVersion)
{
    // Only version 1 has an upgrade step: lines stored as a box and a slope.
    for (int i = nSchemaVersion; i <= 2; ++i) {
        if (i == 1)
            DBT_ConvertOldLine();
    }
}

void classAtom::DBT_ConvertOldLine()
{
    if (m_nType != AtomKind::Line)
        return;
    m_fWidth = m_fLeft + m_fWidth;
    if (m_bLineSlope) {
        const float fOldTop = m_fTop;
        m_fTop = fOldTop + m_fHeight;
        m_fHeight = fOldTop;
    } else {
        m_fHeight = m_fTop + m_fHeight;
    }
}
