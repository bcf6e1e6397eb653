// Printing from data-source records with the program itself ("vtrn32 -P"): a delimited text file
// of 10,000 records on the 3 x 10 demo sheet, every barcode read back with zbarimg; a PostgreSQL
// table over ODBC with a filter value asked at print time and given by -FF1/-FV1.

#include "data/classEDS.h"
#include "data/criteria/classFSCriteria.h"
#include "data/criteria/classFSCriteriaCol.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "PrintTestSupport.h"
#include "tests/common/ToolCheck.h"
#include "tests/data/EDSTestSupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
constexpr int kDpi = 150;
constexpr int kRecords = 10000;

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr, int ms = 600000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(ms))
        p.kill();
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// vtrn32 -P on the label with its own data folder; the exit status.
int printWithProgram(const QTemporaryDir& dir, const QString& lab, const QStringList& more = {})
{
    return PrintWithProgram(lab, dir.filePath("home"), more);
}

// A label of the demo sheet: a text object on sName and a Code 128 barcode on sCode.
QString writeLabel(const QString& lab, classEDS& eds, const QString& sTable, const QString& sName, const QString& sCode)
{
    return DemoLabel::WriteOnDemoSheet(
        lab, QStringLiteral("records"),
        [&](classAtomCol& bucket) {
            auto name = std::make_shared<classAtom>();
            name->AtomSetUp(AtomKind::Text, 0.1f, 0.05f, 2.4f, 0.3f, false);
            name->SetSVType(AtomSource::ExternalData);
            name->SetDbTableDotField(eds.GetPrettyFieldName2(sTable, sName));
            bucket.AddAtom(name);
            auto code = std::make_shared<classAtom>();
            code->AtomSetUp(AtomKind::Devezor, 0.15f, 0.4f, 2.3f, 0.55f, false);
            if (const AtomMemberInfo* m = classAtom::FindMember("m_nBcSym"))
                code->StoreMemberText(*m, QStringLiteral("6"));   // Code 128
            code->SetSVType(AtomSource::ExternalData);
            code->SetDbTableDotField(eds.GetPrettyFieldName2(sTable, sCode));
            bucket.AddAtom(code);
        },
        &eds);
}

// The Code 128 values at the label positions of pages [first, last], page by page, row by row
// ("" where none is read). Each label position is cut out and read on its own, three zbarimg
// processes at a time.
QList<QStringList> readPages(const QString& pdf, int first, int last, const QString& work)
{
    const QString base = QDir(work).filePath(QStringLiteral("p"));
    run(QStringLiteral("pdftoppm"), {"-r", QString::number(kDpi), "-gray", "-f", QString::number(first), "-l",
                                     QString::number(last), pdf, base});
    QList<QStringList> cells;
    QStringList all;
    for (int page = first; page <= last; ++page) {
        QString file;
        for (int width : {1, 2, 3, 4})
            if (QFile::exists(QStringLiteral("%1-%2.pgm").arg(base).arg(page, width, 10, QLatin1Char('0'))))
                file = QStringLiteral("%1-%2.pgm").arg(base).arg(page, width, 10, QLatin1Char('0'));
        const QImage img(file);
        QFile::remove(file);
        QStringList pageCells;
        for (int r = 0; r < DemoLabel::kDown; ++r)
            for (int c = 0; c < DemoLabel::kAcross; ++c) {
                const QRect cell(int((0.1875 + c * 2.75) * kDpi), int((0.5 + r * 1.0) * kDpi), int(2.625 * kDpi), kDpi);
                const QString f = QStringLiteral("%1-%2-c%3.pgm").arg(base).arg(page).arg(r * DemoLabel::kAcross + c);
                img.copy(cell).save(f, "PGM");
                pageCells << f;
            }
        cells << pageCells;
        all << pageCells;
    }
    QHash<QString, QString> read;
    constexpr int kReaders = 3;
    std::vector<std::unique_ptr<QProcess>> readers;
    for (int k = 0; k < kReaders; ++k) {
        QStringList files;
        for (int i = k; i < all.size(); i += kReaders)
            files << all[i];
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("zbarimg"), QStringList{"--xml", "-q"} + files);
        readers.push_back(std::move(p));
    }
    for (auto& p : readers) {
        p->waitForFinished(600000);
        QXmlStreamReader xml(p->readAllStandardOutput());
        QString source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.attributes().value(QLatin1String("href")).toString();
            else if (xml.name() == QLatin1String("data"))
                read.insert(source, xml.readElementText());
        }
    }
    QList<QStringList> pages;
    for (const QStringList& pageCells : cells) {
        QStringList values;
        for (const QString& f : pageCells) {
            values << read.value(f);
            QFile::remove(f);
        }
        pages << values;
    }
    return pages;
}

// Every value as wide as the others: some hold a quote and a comma.
QString code(int i)
{
    return i % 7 == 3 ? QStringLiteral("\"%1,").arg(i, 4, 10, QLatin1Char('0')) : QStringLiteral("R%1").arg(i, 5, 10, QLatin1Char('0'));
}

// The delimited text file NAME.csv of the folder as the data source of NAME.lab, its columns
// selected (table "NAME#csv").
void useCsv(classEDS& eds, const QTemporaryDir& dir, const QString& sName, const QStringList& columns)
{
    const QString table = sName + QStringLiteral("#csv");
    eds.Set_nDBType(12);
    eds.sTextFileExtension = "csv";
    eds.SetLabelFileName(dir.filePath(sName + QStringLiteral(".lab")));
    eds.AddATable(dir.filePath(sName + QStringLiteral(".csv")), table, 0, ",", true);
    if (eds.DBTables.Count() != 1)
        return;
    eds.Set_sRecordSource(table);
    for (const QString& c : columns)
        eds.AddASelectedField(table, c);
}

void requireTools()
{
    for (const char* t : {"pdfinfo", "pdftoppm", "pdftotext", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            SKIP_OR_FAIL_IN_CI(std::string(t) + " is not installed");
}
}

TEST(RecordPrintCmdLine, TenThousandCsvRecordsEachBarcodeItsRecord)
{
    requireTools();
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir dir;
    // Windows-1252 text with quoted fields, doubled quotes, commas and line breaks.
    QString csv = QStringLiteral("Code,Name,Qty\r\n");
    for (int i = 0; i < kRecords; ++i) {
        QString c = code(i);
        c.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const QString name = i % 5 == 0 ? QStringLiteral("\"Caf\u00e9 \u20ac%1,\r\nline two\"").arg(i)
                                        : QStringLiteral("Item %1").arg(i);
        csv += QLatin1Char('"') + c + QStringLiteral("\",") + name + QStringLiteral(",1\r\n");
    }
    QStringEncoder cp1252("windows-1252");
    EDSTest::WriteFile(dir.filePath("items.csv"), cp1252.encode(csv));
    classEDS eds;
    useCsv(eds, dir, "items", {"Code", "Name", "Qty"});
    ASSERT_EQ(eds.DBTables.Count(), 1) << dialogs.LastQuestion().text.toStdString();
    const QString lab = dir.filePath("items.lab");
    ASSERT_EQ(writeLabel(lab, eds, "items#csv", "Name", "Code"), QString());

    ASSERT_EQ(printWithProgram(dir, lab), 0);
    const QString pdf = dir.filePath("items.pdf");
    ASSERT_EQ(pageCount(pdf), 334);   // 10,000 labels, 30 a sheet
    // The Windows-1252 text reached the labels.
    const QString text = run(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("Caf\u00e9 \u20ac0,"))) << text.left(400).toStdString();
    QDir(dir.path()).mkpath("pages");
    int record = 0;
    for (int first = 1; first <= 334; first += 30) {
        const int last = std::min(first + 29, 334);
        const QList<QStringList> pages = readPages(pdf, first, last, dir.filePath("pages"));
        for (int p = 0; p < pages.size(); ++p)
            for (int k = 0; k < pages[p].size(); ++k, ++record) {
                const QString expected = record < kRecords ? code(record) : QString();
                ASSERT_EQ(pages[p][k], expected) << "page " << first + p << " position " << k;
            }
    }
    EXPECT_EQ(record, 334 * 30);
}

// Three copies of one record: each label of the record shows its own copy number.
TEST(RecordPrintCmdLine, EachCopyOfARecordPrintsItsCopyNumber)
{
    requireTools();
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir dir;
    EDSTest::WriteFile(dir.filePath("one.csv"), "Code,Name\r\nR1,Alder\r\n");
    classEDS eds;
    useCsv(eds, dir, "one", {"Code", "Name"});
    ASSERT_EQ(eds.DBTables.Count(), 1) << dialogs.LastQuestion().text.toStdString();
    const QString lab = dir.filePath("one.lab");
    ASSERT_EQ(DemoLabel::WriteOnDemoSheet(
                  lab, QStringLiteral("copies"),
                  [&](classAtomCol& bucket) {
                      auto name = std::make_shared<classAtom>();
                      name->AtomSetUp(AtomKind::Text, 0.1f, 0.05f, 2.4f, 0.3f, false);
                      name->SetSVType(AtomSource::ExternalData);
                      name->SetDbTableDotField(eds.GetPrettyFieldName2("one#csv", "Name"));
                      bucket.AddAtom(name);
                      auto copy = std::make_shared<classAtom>();
                      copy->AtomSetUp(AtomKind::Text, 0.1f, 0.4f, 2.4f, 0.7f, false);
                      copy->SetSVType(AtomSource::LabelOfRecord);
                      if (const AtomMemberInfo* m = classAtom::FindMember("m_sPreString"))
                          copy->StoreMemberText(*m, QStringLiteral("Copy "));
                      bucket.AddAtom(copy);
                  },
                  &eds),
              QString());

    ASSERT_EQ(printWithProgram(dir, lab, {"-C", "3"}), 0);
    const QString text = run(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", dir.filePath("one.pdf"), "-"});
    EXPECT_EQ(text.count(QStringLiteral("Alder")), 3) << text.toStdString();
    QStringList copies;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("Copy (\\d+)")).globalMatch(text);
    while (it.hasNext())
        copies << it.next().captured(1);
    EXPECT_EQ(copies, QStringList({"1", "2", "3"})) << text.toStdString();
}

namespace {
class RecordPrintPostgres : public EDSTest::PostgresTest {};

TEST_F(RecordPrintPostgres, CommandLineFilterValueSelectsTheRecords)
{
    requireTools();
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    ASSERT_TRUE(Psql(m_db, "CREATE TABLE \"Orders\" (\"ID\" integer, \"State\" varchar(2), \"Name\" varchar(40));"
                           "INSERT INTO \"Orders\" VALUES (1, 'WA', 'Alder'), (2, 'OR', 'Birch'), (3, 'WA', 'Cedar'),"
                           " (4, 'CA', 'Dogwood'), (5, 'WA', 'Elm');"));
    QTemporaryDir dir;
    classEDS eds;
    eds.Set_nDBType(13);
    eds.SetLabelFileName(dir.filePath("orders.lab"));
    eds.AddATable(Connect(), "Orders", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 1) << dialogs.LastQuestion().text.toStdString();
    eds.Set_sRecordSource("Orders");
    for (const char* c : {"ID", "State", "Name"})
        eds.AddASelectedField("Orders", c);
    // The default filter: State = <Prompt>.
    classFSCriteriaCol& col = *CriteriaOf(eds);
    col.Clear();
    col.SetupNoFilterAndNoSortCriteria();
    auto f = std::make_shared<classFSCriteria>();
    f->Name = QStringLiteral("ByState");
    f->AmIFilterOrSort = 1;
    f->Filter.SetEnabled(true);
    f->Filter.SetExprCount(1);
    f->Filter.SetTable(0, "Orders");
    f->Filter.SetLVal(0, "State");
    f->Filter.SetOp(0, "=");
    f->Filter.SetRVal(0, "<Prompt>");
    f->Filter.SetLogical(0, "(End)");
    col.Items.InsertAfter(f, f->Key(), col.NoFilterName() + "1");
    col.ReSetDefaultFSCriteria("ByState", 1);
    const QString lab = dir.filePath("orders.lab");
    ASSERT_EQ(writeLabel(lab, eds, "Orders", "Name", "Name"), QString());
    const QString pdf = dir.filePath("orders.pdf");

    // Without a value for the prompt the job prints nothing and fails.
    EXPECT_NE(printWithProgram(dir, lab), 0);
    EXPECT_FALSE(QFile::exists(pdf));

    ASSERT_EQ(printWithProgram(dir, lab, {"-FF1", "State", "-FV1", "WA"}), 0);
    ASSERT_EQ(pageCount(pdf), 1);
    const QList<QStringList> pages = readPages(pdf, 1, 1, dir.path());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].mid(0, 4), QStringList({"Alder", "Cedar", "Elm", ""}));
}

// A data file the readers refuse: -P prints nothing and ends with a failing status.
TEST(RecordPrintCmdLine, ARefusedDataFilePrintsNothingAndFails)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir dir;
    EDSTest::WriteFile(dir.filePath("items.csv"), "Code,Name\nA1,Bolt\n");
    classEDS eds;
    eds.Set_nDBType(12);
    eds.sTextFileExtension = "csv";
    eds.SetLabelFileName(dir.filePath("items.lab"));
    eds.AddATable(dir.filePath("items.csv"), "items#csv", 0, ",", true);
    ASSERT_EQ(eds.DBTables.Count(), 1) << dialogs.LastQuestion().text.toStdString();
    eds.Set_sRecordSource("items#csv");
    for (const char* c : {"Code", "Name"})
        eds.AddASelectedField("items#csv", c);
    const QString lab = dir.filePath("items.lab");
    ASSERT_EQ(writeLabel(lab, eds, "items#csv", "Name", "Code"), QString());
    // The second record's name grows past the longest field a text file may hold.
    EDSTest::WriteFile(dir.filePath("items.csv"), "Code,Name\nA1,Bolt\nA2," + QByteArray(70'000, 'x') + "\n");
    EXPECT_EQ(printWithProgram(dir, lab), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("items.pdf")));
}

// Copies from a column whose value is beyond the 32-bit range: the copies computation fails, the
// job prints nothing and fails.
TEST(RecordPrintCmdLine, ACopiesValueBeyondTheLongRangeFailsTheJob)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir dir;
    EDSTest::WriteFile(dir.filePath("items.csv"), "Code,Name,Qty\nA1,Bolt,2\nA2,Nut,99999999999\n");
    classEDS eds;
    useCsv(eds, dir, "items", {"Code", "Name", "Qty"});
    ASSERT_EQ(eds.DBTables.Count(), 1) << dialogs.LastQuestion().text.toStdString();
    eds.SetPrntCopiesComeFromEDS(true);
    eds.SetPrntCopiesTableDotField(eds.GetPrettyFieldName2("items#csv", "Qty"));
    eds.SetPrntCopiesMaxValue(5);
    const QString lab = dir.filePath("items.lab");
    ASSERT_EQ(writeLabel(lab, eds, "items#csv", "Name", "Code"), QString());
    EXPECT_NE(printWithProgram(dir, lab), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("items.pdf")));
}

namespace {
// A label on the demo sheet with one picture whose file is named by the column Pic of the
// delimited text file NAME.csv beside it; the pictures named are written beside it too (each of
// its own colour, so the PDF keeps each as an image of its own).
QString writePictureLabel(const QTemporaryDir& dir, const QString& sName, const QStringList& named,
                          const QStringList& present)
{
    QByteArray csv = "Pic\r\n";
    for (const QString& f : named)
        csv += f.toUtf8() + "\r\n";
    EDSTest::WriteFile(dir.filePath(sName + QStringLiteral(".csv")), csv);
    int hue = 0;
    for (const QString& f : present) {
        QImage img(60, 30, QImage::Format_RGB32);
        img.fill(QColor::fromHsv((hue += 97) % 360, 255, 200));
        if (!img.save(dir.filePath(f)))
            return QStringLiteral("cannot write ") + f;
    }
    classEDS eds;
    useCsv(eds, dir, sName, {"Pic"});
    if (eds.DBTables.Count() != 1)
        return QStringLiteral("the data source did not take the file");
    return DemoLabel::WriteOnDemoSheet(
        dir.filePath(sName + QStringLiteral(".lab")), QStringLiteral("pictures"),
        [&](classAtomCol& bucket) {
            auto pic = std::make_shared<classAtom>();
            pic->AtomSetUp(AtomKind::Picture, 0.2f, 0.1f, 1.2f, 0.7f, false);
            pic->SetSVType(AtomSource::ExternalData);
            pic->SetDbTableDotField(eds.GetPrettyFieldName2(sName + QStringLiteral("#csv"), QStringLiteral("Pic")));
            bucket.AddAtom(pic);
        },
        &eds);
}

// The images pdfimages lists in a PDF (-1 when it cannot be read).
int imagesIn(const QString& pdf)
{
    int exitCode = -1;
    const QString out = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, &exitCode);
    if (exitCode != 0)
        return -1;
    // Two heading lines, then one line an image.
    return int(out.split(u'\n', Qt::SkipEmptyParts).size()) - 2;
}
}

// A picture file named in a column is looked for beside the data file, whatever folder the
// program was started from.
TEST(RecordPrintCmdLine, PicturesNamedByAColumnPrintFromAnyFolder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        SKIP_OR_FAIL_IN_CI("pdfimages is not installed");
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_EQ(writePictureLabel(dir, QStringLiteral("pics"), {"logo.png", "mark.png"}, {"logo.png", "mark.png"}),
              QString());
    const QString lab = dir.filePath(QStringLiteral("pics.lab"));
    const QString pdf = dir.filePath(QStringLiteral("pics.pdf"));
    const struct {
        const char* what;
        QString folder;
    } starts[] = {{"started from another folder", elsewhere.path()}, {"started from the data folder", dir.path()}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.what);
        QFile::remove(pdf);
        QString log;
        ASSERT_EQ(PrintWithProgram(lab, dir.filePath(QStringLiteral("home")),
                                   ProgramPrint{.sWorkingFolder = start.folder, .log = &log}),
                  0)
            << log.right(2000).toStdString();
        EXPECT_EQ(imagesIn(pdf), 2);
    }
}

// Unattended, a picture whose file cannot be found is not asked about: the job fails on it
// with the file's name in the trace.
TEST(RecordPrintCmdLine, AMissingPictureFailsTheUnattendedJob)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    QTemporaryDir dir;
    ASSERT_EQ(writePictureLabel(dir, QStringLiteral("gaps"), {"logo.png", "missing.png"}, {"logo.png"}), QString());
    QString log, output;
    EXPECT_EQ(PrintWithProgram(dir.filePath(QStringLiteral("gaps.lab")), dir.filePath(QStringLiteral("home")),
                               ProgramPrint{.log = &log, .output = &output}),
              1);
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    EXPECT_TRUE(log.contains(QStringLiteral("<<ERROR>>")) && log.contains(missing)) << log.right(3000).toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("find the disk file yourself"))) << output.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("find the disk file yourself")));
}

}
