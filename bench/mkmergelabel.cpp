// Writes the record-merge benchmark's files: a CSV of N records (Code, Name) and a label on the
// demo's 3 x 10 sheet whose text and Code 128 barcode take those columns.
//   bench_mkmergelabel <folder> <records>      -> <folder>/data.csv, <folder>/merge.lab
#include "data/classEDS.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: bench_mkmergelabel <folder> <records>\n");
        return 2;
    }
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const int n = atoi(argv[2]);
    QFile csv(dir.filePath("data.csv"));
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    csv.write("Code,Name\n");
    for (int i = 1; i <= n; ++i)
        csv.write(QStringLiteral("%1,Record %2\n").arg(i, 8, 10, QLatin1Char('0')).arg(i).toLatin1());
    csv.close();
    // The codes are text ("00000001"), as glabels merges them: typed so, the
    // reader does not take them for numbers.
    QFile schema(dir.filePath("SCHEMA.INI"));
    if (!schema.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    schema.write("[data.csv]\r\nFormat=CSVDelimited\r\nColNameHeader=True\r\nCol1=Code Text\r\nCol2=Name Text\r\n");
    schema.close();
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = "csv";
    eds.SetLabelFileName(dir.filePath("merge.lab"));
    eds.AddATable(dir.filePath("data.csv"), "data#csv", 0, ",", true);
    eds.Set_sRecordSource("data#csv");
    eds.AddASelectedField("data#csv", "Code");
    eds.AddASelectedField("data#csv", "Name");
    const QString error = DemoLabel::WriteOnDemoSheet(
        dir.filePath("merge.lab"), QStringLiteral("record merge"),
        [&](classAtomCol& bucket) {
            auto frame = std::make_shared<classAtom>();
            // Corners of the glabels objects (x, y, x + w, y + h) of merge_vs_glabels.sh.
            frame->AtomSetUp(AtomKind::Rectangle, 0.05f, 0.05f, 0.05f + 2.525f, 0.05f + 0.9f, false);
            bucket.AddAtom(frame);
            auto name = std::make_shared<classAtom>();
            name->AtomSetUp(AtomKind::Text, 0.15f, 0.08f, 0.15f + 2.3f, 0.08f + 0.22f, false);
            name->SetSVType(AtomSource::ExternalData);
            name->SetDbTableDotField(eds.GetPrettyFieldName2("data#csv", "Name"));
            bucket.AddAtom(name);
            auto code = std::make_shared<classAtom>();
            code->AtomSetUp(AtomKind::Devezor, 0.2f, 0.35f, 0.2f + 2.2f, 0.35f + 0.55f, false);
            if (const AtomMemberInfo* m = classAtom::FindMember("m_nBcSym"))
                code->StoreMemberText(*m, QStringLiteral("6"));   // Code 128
            code->SetSVType(AtomSource::ExternalData);
            code->SetDbTableDotField(eds.GetPrettyFieldName2("data#csv", "Code"));
            bucket.AddAtom(code);
        },
        &eds);
    if (!error.isEmpty()) {
        fprintf(stderr, "bench_mkmergelabel: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
