// The object-to-column mappings dialog over a real object list: entries,
// preselection, applying a column at once, and the closing question.

#include "core/ProgramObjects.h"
#include "core/ui/CommonForm.h"
#include "data/classEDS.h"
#include "data/ui/frmMappings.h"
#include "model/IAtomDocument.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/ScriptedDialogService.h"
#include "text/PtText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct MappingsTest : ::testing::Test {
    static constexpr int16_t kDocID = 11;
    ScriptedDialogService dlg;
    ScopedDialogService scope{&dlg};
    std::shared_ptr<classAtomCol> bucket = std::make_shared<classAtomCol>();
    classEDS eds;
    QList<source::Column> fields;

    void SetUp() override
    {
        bucket->InternalID(kDocID);
        AtomDocuments::Register(kDocID, bucket.get());
        DocumentObjects set;
        set.g_Bucket = bucket;
        CurrentDocument::PointAt(set);
        // The selected columns the offered fields stand for; "Extra" stands for none.
        eds.AddASelectedField("Parts", "Code");
        eds.AddASelectedField("Parts", "Price");
        for (auto [name, type] : {std::pair{"Code", 10}, {"Price", 5}, {"Extra", 4}}) {
            source::Column c;
            c.name = name;
            c.type = static_cast<int16_t>(type);
            fields << c;
        }
    }
    classAtom* Add(int16_t svType, const QString& column = {})
    {
        auto a = std::make_shared<classAtom>();
        a->InternalID(kDocID);
        a->AtomSetUp(AtomKind::Text, 0, 0, 1, 0.25f, true);
        a->SetSVType(svType);
        a->SetDbTableDotField(column);
        EXPECT_TRUE(bucket->AddAtom(a));
        return a.get();
    }
    QStringList Entries(const QListWidget* l) const
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
};

}

TEST_F(MappingsTest, EntriesPreselectionAndApply)
{
    classAtom* a = Add(4, "[Parts].[Price]");
    Add(0);
    classAtom* b = Add(4);
    classAtom* c = Add(4);
    frmMappings f(&eds, fields, "/data/parts.db", "Parts", *bucket);
    EXPECT_EQ(CommonForm::HelpContextOf(&f), std::optional<int32_t>(10));
    const QString an = a->GetName(true), bn = b->GetName(true), cn = c->GetName(true);
    EXPECT_EQ(Entries(f.lstBig), (QStringList{an + "  -->>   [Parts].[Price]::Currency", bn + "  -->>  ", cn + "  -->>  "}));
    QStringList cols;
    for (int i = 0; i < f.cboTT->count(); ++i)
        cols << f.cboTT->itemText(i);
    EXPECT_EQ(cols, (QStringList{"[Parts].[Code]::Text", "[Parts].[Price]::Currency", "::Long"}));
    // The first unmapped object is selected, no column preselected.
    EXPECT_EQ(f.lstBig->currentRow(), 1);
    EXPECT_TRUE(f.cboTT->isEnabled());
    EXPECT_EQ(f.cboTT->currentIndex(), -1);
    EXPECT_FALSE(f.cmdUpdate->isVisible());
    EXPECT_EQ(f.lblTable->text(), "Parts");

    f.cboTT->setCurrentIndex(0);   // applies at once
    EXPECT_EQ(b->GetDbTableDotField(), "[Parts].[Code]");
    EXPECT_EQ(f.lstBig->currentRow(), 1);
    EXPECT_EQ(f.lstBig->item(1)->text(), bn + "  -->>   [Parts].[Code]::Text");
    EXPECT_EQ(f.cboTT->currentIndex(), 0);   // preselected again, nothing applied by that

    // Selecting a mapped entry preselects its column and changes nothing.
    f.lstBig->setCurrentRow(0);
    f.lstBig_Click();
    EXPECT_EQ(f.cboTT->currentIndex(), 1);
    EXPECT_EQ(a->GetDbTableDotField(), "[Parts].[Price]");
    // A field that stands for no selected column clears the mapping.
    f.cboTT->setCurrentIndex(2);
    EXPECT_EQ(a->GetDbTableDotField(), "");

    // Closing asks while objects are unmapped, naming them by internal name.
    dlg.PushResult(Vb::vbNo);
    f.cmdOK_Click();
    ASSERT_EQ(dlg.Questions().size(), 1);
    EXPECT_TRUE(dlg.Questions()[0].text.contains("(" + a->GetName() + ", " + c->GetName() + ")"));
    EXPECT_TRUE(dlg.Questions()[0].text.startsWith(PtText("ID_FRM_MAPPINGS_WARN_OBJS_NOT_MAPPED")));
    EXPECT_EQ(f.result(), 0);
    dlg.PushResult(Vb::vbYes);
    f.reject();   // Esc acts as OK
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(MappingsTest, NoDataObjectsAndAllMapped)
{
    Add(0);
    {
        frmMappings f(&eds, fields, "x", "Parts", *bucket);
        EXPECT_TRUE(f.lstBig->isHidden());
        EXPECT_TRUE(f.fraEdit->isHidden());
        EXPECT_EQ(f.lblError->text(), PtText("ID_FRM_MAPPINGS_AT_LEAST_ONE_OBJECT"));
        f.cmdOK_Click();
        EXPECT_TRUE(dlg.Questions().isEmpty());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    Add(4, "[Parts].[Code]");
    Add(4, "[Gone].[Col]");   // its column is gone from the source
    frmMappings f(&eds, fields, "x", "Parts", *bucket);
    EXPECT_EQ(f.lstBig->currentRow(), -1);   // every object has a column: none selected
    EXPECT_FALSE(f.cboTT->isEnabled());
    EXPECT_EQ(f.cboTT->count(), 0);
    EXPECT_TRUE(f.lstBig->item(1)->text().endsWith("  -->>  "));
    // A column no offered field stands for still counts as a mapping, as it does when printing:
    // OK closes without the question.
    f.cmdOK_Click();
    EXPECT_TRUE(dlg.Questions().isEmpty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}
