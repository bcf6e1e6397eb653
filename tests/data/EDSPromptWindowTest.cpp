// The print-time filter value prompt, offscreen: its list from the source and its answers; the
// records in a list view.

#include "EDSTestSupport.h"

#include "data/EDSPromptModel.h"
#include "data/classEDS.h"
#include "data/criteria/FilterPrompt.h"
#include "data/ui/EDSListView.h"
#include "data/ui/frmEDSprompt.h"
#include "platform/source/SourceDb.h"
#include "platform/ScriptedDialogService.h"
#include "tests/common/TraceCapture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
struct Source {
    QTemporaryDir dir;
    classEDS eds;
    ScriptedDialogService dialogs;
    ScopedDialogService scoped{&dialogs};
    explicit Source(const char* sql, int nDBType = classEDS::kAccess)
    {
        const QString path = dir.filePath("items.sqlite");
        EDSTest::RunSql(path, sql);
        eds.SetLabelFileName(dir.filePath("a.lab"));
        eds.AddATable("items.sqlite", "Items", 0, ",", true);
        (void)nDBType;
    }
};

QStringList listed(const frmEDSprompt& w)
{
    QStringList l;
    for (int i = 0; i < w.cboPromptValue->count(); ++i)
        l << w.cboPromptValue->itemText(i);
    return l;
}

// Shows the prompt modally and, once it is up, runs act on it; the answer.
QString ask(classEDS& eds, const QString& table, const QString& field, const std::function<void(frmEDSprompt&)>& act,
            QStringList* list = nullptr, QString* label = nullptr)
{
    frmEDSprompt w;
    w.TableName = table;
    w.FieldName = field;
    w.SelectSQL = QStringLiteral("Select [%1] from [%2]").arg(field, table);
    QTimer::singleShot(0, &w, [&] {
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.findChild<QComboBox*>("cboPromptValue"), w.cboPromptValue);
        if (list)
            *list = listed(w);
        if (label)
            *label = w.findChild<QLabel*>("lblEDSPrompt")->text();
        act(w);
    });
    w.Run(&eds);
    return w.PromptValue;
}
}

TEST(EDSPromptWindow, ListsSortedValuesAndDatesOnce)
{
    Source s("CREATE TABLE Items (Qty TEXT, Made DATETIME);"
             "INSERT INTO Items VALUES ('B', '2024-03-05 08:00:00'), ('A', '2024-03-05 17:30:00'), ('B', NULL),"
             " (NULL, '2024-12-01');");
    QStringList list;
    QString label;
    const QString none = ask(s.eds, "Items", "Qty", [](frmEDSprompt& w) { w.findChild<QPushButton*>("cmdClose")->click(); },
                             &list, &label);
    EXPECT_EQ(list, QStringList({"", "A", "B", "B"}));
    EXPECT_EQ(label, "Enter the value for Items.Qty");
    // OK with nothing typed leaves the condition out.
    EXPECT_EQ(none, "<Ignore>");
    // One entry a day, shown as the short date between # signs; the answer is the ISO day.
    const QString day = ask(s.eds, "Items", "Made", [](frmEDSprompt& w) {
        w.cboPromptValue->setCurrentIndex(1);
        w.findChild<QPushButton*>("cmdClose")->click();
    }, &list);
    EXPECT_EQ(list, QStringList({"", "#12/1/2024#", "#3/5/2024#"}));
    EXPECT_EQ(day, "#2024-12-01#");
    // Between quotes for an ODBC source.
    EXPECT_EQ(EDSPromptModel::AddQuotes("3/5/2024"), "'3/5/2024'");
}

TEST(EDSPromptWindow, AnswersOfTheButtons)
{
    Source s("CREATE TABLE Items (Qty TEXT); INSERT INTO Items VALUES ('7');");
    // A typed value, blanks removed; Enter in the box acts as OK.
    EXPECT_EQ(ask(s.eds, "Items", "Qty", [](frmEDSprompt& w) {
                  w.cboPromptValue->setEditText("  12 ");
                  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                  QCoreApplication::sendEvent(w.cboPromptValue->lineEdit(), &enter);
              }),
              "12");
    EXPECT_EQ(ask(s.eds, "Items", "Qty", [](frmEDSprompt& w) {
                  w.cboPromptValue->setEditText("  ");
                  w.cmdClose->click();
              }),
              "<Ignore>");
    EXPECT_EQ(ask(s.eds, "Items", "Qty", [](frmEDSprompt& w) {
                  w.cboPromptValue->setEditText("7");
                  w.findChild<QPushButton*>("cmdIgnore")->click();
              }),
              "<Ignore>");
    EXPECT_FALSE(g_bStopAllPrinting);
    // The close box answers as Ignore, not with the previous answer.
    EXPECT_EQ(ask(s.eds, "Items", "Qty", [](frmEDSprompt& w) {
                  w.cboPromptValue->setEditText("9");
                  w.close();
              }),
              "<Ignore>");
    EXPECT_FALSE(g_bStopAllPrinting);
    // Cancel stops all printing.
    EXPECT_EQ(ask(s.eds, "Items", "Qty", [](frmEDSprompt& w) { w.findChild<QPushButton*>("cmdCancel")->click(); }),
              "<Ignore>");
    EXPECT_TRUE(g_bStopAllPrinting);
}

TEST(EDSPromptWindow, CaptionsAndAQueryThatFails)
{
    Source s("CREATE TABLE Items (Qty TEXT);");
    QStringList list;
    frmEDSprompt w;
    w.TableName = "Items";
    w.FieldName = "Gone";
    w.SelectSQL = "Select [Gone] from [Items]";
    w.Form_Load(&s.eds);
    // Only the empty entry; the user can still type.
    EXPECT_EQ(listed(w), QStringList({""}));
    EXPECT_EQ(w.windowTitle(), "EDS Prompt");
    EXPECT_EQ(w.cmdClose->text(), "&OK");
    EXPECT_EQ(w.cmdIgnore->text(), "&Ignore ");
    EXPECT_EQ(w.cmdIgnore->toolTip(), "Ignore this filter criteria");
    EXPECT_EQ(w.cmdCancel->toolTip(), "Stop all print");
    EXPECT_FALSE(w.cmdClose->isDefault());
}


TEST(EDSListView, FirstColumnRowsTagsAndBinaries)
{
    classEDS eds;
    QList<source::Column> cols;
    for (auto [n, t] : std::initializer_list<std::pair<const char*, int>>{{"A", 10}, {"B", 11}, {"C", 4}}) {
        source::Column c;
        c.name = n;
        c.type = static_cast<int16_t>(t);
        cols << c;
    }
    std::vector<QVariant> cells;
    for (int i = 0; i < 250; ++i) {
        cells.push_back(i == 1 ? QVariant() : QVariant(QStringLiteral("a%1").arg(i)));
        cells.push_back(QByteArray("x"));
        cells.push_back(i);
    }
    auto rs = std::make_shared<source::Recordset>(cols, cells);
    QTreeWidget lv;
    QString first = "C";
    EDSListView::ShowDataInListView(eds, rs, &lv, first, false, 2000);
    EXPECT_FALSE(rs);
    ASSERT_EQ(lv.topLevelItemCount(), 200);
    EXPECT_EQ(lv.headerItem()->text(0), "C");
    EXPECT_EQ(lv.headerItem()->text(1), "A");
    EXPECT_EQ(lv.headerItem()->text(2), "B");
    // A binary column keeps its header and an empty cell, so the cells stay under their headers.
    EXPECT_EQ(lv.topLevelItem(1)->text(0), "1");
    EXPECT_EQ(lv.topLevelItem(1)->text(1), "");
    EXPECT_EQ(lv.topLevelItem(1)->text(2), "");
    EXPECT_EQ(lv.topLevelItem(199)->data(0, Qt::UserRole).toInt(), 199);
    // A first column that no field carries or a binary one: headers, no rows.
    rs = std::make_shared<source::Recordset>(cols, cells);
    first = "B";
    EDSListView::ShowDataInListView(eds, rs, &lv, first, false, 2000);
    EXPECT_EQ(lv.topLevelItemCount(), 0);
    EXPECT_EQ(lv.columnCount(), 3);
    // No records: one empty row; the caller keeps its record set.
    rs = std::make_shared<source::Recordset>(cols, std::vector<QVariant>{});
    first.clear();
    EDSListView::ShowDataInListView(eds, rs, &lv, first, false, 2000);
    EXPECT_EQ(first, "A");
    EXPECT_EQ(lv.topLevelItemCount(), 1);
    EXPECT_TRUE(rs);
    // No record set: the list stays as it was.
    std::shared_ptr<source::Recordset> none;
    // Each names itself in the trace, also when there is nothing to show.
    const QString log = TestTrace::While([&] { EDSListView::ShowDataInListView(eds, none, &lv, first, false, 2000); });
    EXPECT_TRUE(log.contains(QLatin1String("classEDS::ShowDataInListView\n"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("classEDS::ClearListView"))) << log.toStdString();
    EXPECT_EQ(lv.topLevelItemCount(), 1);
    const QString cleared = TestTrace::While([&] { EDSListView::ClearListView(&lv, false); });
    EXPECT_TRUE(cleared.contains(QLatin1String("classEDS::ClearListView\n"))) << cleared.toStdString();
    EXPECT_EQ(lv.topLevelItemCount(), 0);
    EXPECT_EQ(lv.columnCount(), 3);
}
