// Every catalogue name the program's sources write as a literal exists in the catalogue: the
// names given to PtText, and any other "ID_..." literal (tables of names handed on later).

#include "text/PtText.h"
#include "text/classPtResource.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QStringList kFolders = {"platform", "barform", "core", "text", "barpaint", "model", "design",
                              "print",    "printers", "data", "wizard", "app",     "tools"};

// "ID_..." literals that are not catalogue names: a keyword of the export list file.
const QStringList kNotNames = {"ID_Description"};

struct Use {
    QString sName;
    QString sWhere;   // file:line
};

// The literals of the sources that match re (its first group is the name).
QList<Use> Scan(const QRegularExpression& re)
{
    QList<Use> uses;
    for (const QString& folder : kFolders) {
        QDirIterator it(QStringLiteral(VELTRANE_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = re.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch hit = m.next();
                const int line = int(text.left(hit.capturedStart()).count(QLatin1Char('\n'))) + 1;
                uses.append({hit.captured(1), path.mid(int(qstrlen(VELTRANE_SOURCE_DIR)) + 1) + u':' +
                                                  QString::number(line)});
            }
        }
    }
    return uses;
}

QString Missing(const QList<Use>& uses)
{
    QString out;
    for (const Use& u : uses)
        if (!kNotNames.contains(u.sName) && !g_objPtResource.Contains(u.sName))
            out += u.sWhere + QStringLiteral(": ") + u.sName + u'\n';
    return out;
}

} // namespace

TEST(CatalogueNames, EveryNameGivenToPtTextExists)
{
    // PtText("NAME"), and each branch of PtText(cond ? "A" : "B").
    const QList<Use> uses = Scan(QRegularExpression(QStringLiteral(R"re(\bPtText\((?:[^;()]*\?\s*)?"([A-Za-z0-9_]+)")re")));
    const QList<Use> elses = Scan(QRegularExpression(QStringLiteral(R"re(\bPtText\([^;()]*\?\s*"[A-Za-z0-9_]+"\s*:\s*"([A-Za-z0-9_]+)")re")));
    ASSERT_GT(uses.size(), 500) << "the scan found too few calls; did the helper move?";
    EXPECT_EQ(Missing(uses + elses).toStdString(), "");
}

TEST(CatalogueNames, EveryOtherIdLiteralExists)
{
    const QList<Use> uses = Scan(QRegularExpression(QStringLiteral(R"re("(ID_[A-Za-z0-9_]+)")re")));
    ASSERT_GT(uses.size(), 500);
    EXPECT_EQ(Missing(uses).toStdString(), "");
}

TEST(CatalogueNames, TheHelperFindsTextsByNameWithoutCaseAndByValue)
{
    EXPECT_EQ(PtText("ID_BTN_CANCEL"), g_objPtResource.ID_BTN_CANCEL());
    EXPECT_EQ(PtText("id_btn_cancel"), g_objPtResource.ID_BTN_CANCEL());
    EXPECT_EQ(PtText(PtId::ID_BTN_CANCEL), g_objPtResource.ID_BTN_CANCEL());
    EXPECT_EQ(PtText("ID_NO_SUCH_NAME_ANYWHERE"), QString());
}
