#pragma once
// The label wizard's ten page handlers. Each fills its page from the current document through
// the wizard (LabelWizardModel) and says whether the user may leave it.

#include "wizard/ILabWizStateHandler.h"
#include "wizard/ILabelWizardView.h"

#include <QString>
#include <QStringList>

class LabelWizardModel;

// What every handler keeps: the wizard, its frame and, for a single-page handler, its pair.
class LabelWizardHandlerBase : public ILabWizStateHandler {
public:
    void Setup(LabelWizardModel& objForm, const QString& cntlFrame) override;
    bool DoIManageScreen(int16_t intMajorTab, int16_t intMinorTab) const override;
    void ManageScreen(int16_t intMajorTab, int16_t intMinorTab) override;
    bool InitScreenContents(int16_t intMajorTab, int16_t intMinorTab) override;
    bool ValidatePersistScreen(int16_t) override { return true; }

protected:
    // Fills the page of a served pair; the frame is already the only one shown.
    virtual void Fill(int16_t intMajorTab, int16_t intMinorTab) = 0;
    LabelWizardModel* m_objForm = nullptr;
    QString m_cntlFrame;
    int16_t m_intMajorTab = -1;
    int16_t m_intMinorTab = -1;
};

class classLabelWizardGeneric : public LabelWizardHandlerBase {
public:
    bool DoIManageScreen(int16_t intMajorTab, int16_t intMinorTab) const override;
    void ManageScreen(int16_t intMajorTab, int16_t intMinorTab) override;
    // Four blanks, the right-pointing double angle quotation mark and two blanks.
    static QString BulletPrefix();
    // The text of a generic page; sLCaseSrcName is the data-source word of page (5, 1).
    static QString ComposeText(int16_t intMajorTab, int16_t intMinorTab, const QString& sLCaseSrcName);

protected:
    void Fill(int16_t intMajorTab, int16_t intMinorTab) override;

private:
    static QString Key(int16_t intMajorTab, int16_t intMinorTab);
    QStringList m_colScreens;
};

class classLabelWizardOverview : public LabelWizardHandlerBase {
protected:
    void Fill(int16_t, int16_t) override;
};

class classLabelWizardMarketing : public LabelWizardHandlerBase {
public:
    // The two links are shown only under these language schemes.
    static bool SchemeShowsLinks(const QString& sScheme);

protected:
    void Fill(int16_t, int16_t) override;
};

class classLabelWizardTemplates : public LabelWizardHandlerBase {
protected:
    void Fill(int16_t, int16_t) override;
};

class classLabelWizardLabelStock : public LabelWizardHandlerBase {
public:
    // "Family, Type[ - Desc], (across, down) (n, m)".
    static QString StockText(const WizardLayoutInfo& layout);

protected:
    void Fill(int16_t, int16_t) override;
};

class classLabelWizardDataSrcAllEds : public LabelWizardHandlerBase {
public:
    bool ValidatePersistScreen(int16_t intUserAction) override;
    // The summary of the document's data source.
    static WizardDataSourceSummary Summary(ILabelWizardDocument& doc, const QString& sScheme);
    static QString SkipQuestion(const QString& sLCaseSrcName);

protected:
    void Fill(int16_t, int16_t) override;
};

class classLabelWizardObjects : public LabelWizardHandlerBase {
public:
    bool ValidatePersistScreen(int16_t intUserAction) override;
    // The rows of the text and bar code objects that are no substring parts, in list order.
    static QList<WizardObjectRow> Rows(const QList<WizardObject>& objects);
    static int CountNumTextBCOldestAncestors(const QList<WizardObject>& objects);
    // Seven rows fit the panel; the scroll bar shows past that, its Max the rows less seven.
    static constexpr int kVisibleRows = 7;
    static bool ScrollVisible(int nRows) { return nRows > kVisibleRows; }
    static int ScrollMax(int nRows) { return nRows > kVisibleRows ? nRows - kVisibleRows : 0; }

protected:
    void Fill(int16_t, int16_t) override;
};

class classLabelWizardOtherObjects : public LabelWizardHandlerBase {
public:
    // The four instruction texts joined by empty lines.
    static QString Instructions();

protected:
    void Fill(int16_t, int16_t) override {}
};

class classLabelWizardObjPositioning : public LabelWizardHandlerBase {
protected:
    void Fill(int16_t, int16_t) override;
};

class classLabelWizardPrinting : public LabelWizardHandlerBase {
public:
    // The checklist, header, Exit Wizard caption and footer from the document's state.
    static WizardSummaryPage Summary(bool bEdsGood, int nObjects, const QString& sScheme);

protected:
    void Fill(int16_t, int16_t) override;
};
