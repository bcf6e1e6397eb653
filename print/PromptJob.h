#pragma once
// The print job of a document whose objects prompt for their values at print time: the
// operator types the values label by label, OK draws the label (with its copies) at the next
// free position of the sheet, Print draws the label that fills the sheet, Print Now sends a
// partly filled sheet. Every sheet is a print document of its own. The window (frmPrompt)
// shows this state and passes the operator's actions on; tests drive it without a window.

#include "print/IProgressPrinting.h"
#include "print/LoopLogic_Bas.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IPrintJob;
class classAtom;
class classAtomCol;

// The records of a data-source job, one label a record.
class IPromptRecords {
public:
    virtual ~IPromptRecords() = default;
    virtual int32_t ResultantTotalRows() = 0;
    virtual bool EndOfRecords() const = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;
    // Whether the record (zero-based) prints, and its copies (below 1: it does not).
    virtual bool IfPrintThisRow(int32_t nRowZB, int32_t& nCopies) = 0;
    // The data-bound objects take their values from the current record.
    virtual void ExtractDataForThisRow() = 0;
    virtual bool CopiesComeFromEDS() const = 0;
};

// What the job shows in its window. Every call may be left empty (tests).
class IPromptView {
public:
    virtual ~IPromptView() = default;
    // The text of the entry field (the value typed for the current prompt object).
    virtual QString EnteredText() const = 0;
    // The object lists, the current prompt object and the statistics again.
    virtual void RefreshLists() {}
    virtual void ShowPromptObject(int /*nIndex*/, bool /*bSelectInList*/) {}
    virtual void ShowCurrentLabel() {}
    virtual void ShowButtons() {}
    virtual void ShowCopies(const QString& /*sText*/) {}
    virtual void SetActivity(const QString& /*sText*/) {}
    // Drawing progress in per cent; bShown False hides the fill.
    virtual void SetProgress(int /*nPercent*/, bool /*bShown*/) {}
    virtual void SetBusy(bool /*bBusy*/) {}
};

class PromptJob : public IProgressPrinting {
public:
    // Buttons of the window: which may be pressed and which answers Enter.
    enum Button : int16_t { kNone = 0, kNext = 1, kOK = 2, kPrint = 3 };
    struct ButtonState {
        bool bPrevious = false, bNext = false, bOK = false, bPrint = false;
        Button nDefault = kNone;
        QString sInstruct;
    };

    // records: the job's data-source records (null without data source).
    PromptJob(classAtomCol& bucket, IPrintJob& job, IPromptRecords* records = nullptr);
    // The records of the data-source run of the print job in progress, for bucket's objects
    // (null: no run).
    static std::unique_ptr<IPromptRecords> RunRecords(classAtomCol& bucket);
    void SetView(IPromptView* view) { m_view = view; }

    // ---- the job as the window opens and starts ----
    // Copies from the document, the beginning label, counters at 0, prompted values cleared.
    void Load();
    // Collects the objects and prepares the first label (the deferred start). False when no
    // object prompts (the window then closes).
    bool Start();
    void CollectObjects();
    // Inserts a prompted object in prompt order (substring members after their predecessor).
    static void AddPromptObject(QList<classAtom*>& col, classAtom* atom);

    // ---- entering ----
    const QList<classAtom*>& PromptObjects() const { return m_colPrompt; }
    const QList<classAtom*>& NonPromptObjects() const { return m_colNonPrompt; }
    QString PromptListText(int nIndex) const;
    QStringList NonPromptListTexts() const;
    int CurAtomZB() const { return m_nCurAtomZB; }
    void GoToPromptObject(int nIndex, bool bSelectInList);
    void StoreEnteredValue();
    bool fnbAllAtomsPopulated(bool bShowMsg, bool bGoTo);
    // nCopies -1: the copies field says sText. Any other: that count.
    void SetCopies(int32_t nCopies, const QString& sText);
    int32_t Copies() const { return m_nCopies; }
    ButtonState Buttons() const;
    void Next();
    void Previous();
    void ListClick(int nIndex);

    // ---- statistics ----
    int32_t GetLabelsPerPage() const;
    int32_t GetCurrentLabelPos() const;
    QString CurrentLabelText() const;
    QString PageSetupText() const;
    QString EdsText() const;
    int16_t RowZB() const { return m_nRowZB; }
    int16_t ColZB() const { return m_nColZB; }
    int16_t Across() const { return m_sheet.nAcross; }
    int16_t Down() const { return m_sheet.nDown; }
    bool IsEDS() const { return m_bEDS; }

    // ---- printing ----
    // OK, Print and Print Now; True when the job is complete (the window then closes).
    bool cmdOK();
    bool cmdPrint();
    bool PrintNow();
    // Before the window closes: False keeps it open (the operator went back).
    bool CloseRequest();
    // The window closes: seeds, prompted values, an open sheet discarded.
    void Unload();
    bool fnbIsFreshPage() const { return (m_nRowZB == 0 && m_nColZB == 0) || m_nLabsOnPage == 0; }
    bool DocumentOpen() const { return m_bDocOpen; }
    int32_t LabelZB() const { return m_nLabelZB; }
    int32_t LabsOnPage() const { return m_nLabsOnPage; }
    int32_t SheetZB() const { return m_nPageZB; }
    int32_t LabsSent() const { return m_nLabsSent; }

    bool fnbDrawLabel(bool bFinish);
    bool GoAheadAndPrint();
    bool FinishPage(bool bFetch, bool bEndDoc, int32_t nPagesAdv);
    bool PrepareNextLabel(bool bFetch, bool bFirst);
    bool GetEDSData(bool bFirst);
    // Ends the open sheet's document (bFinal: the job ends; a one-document job ends only then);
    // the status of finishing the sheet and ending the document.
    int16_t MyEndOfDoc(bool bConsiderBlanks, bool bFinal = false);
    // 0 while every sheet went out; else the error of the sheet that failed, which ended the job.
    int16_t Status() const { return m_nStatus; }

    // ---- IProgressPrinting: only the object count acts ----
    void State(bool, int16_t) override {}
    void CancelMe() override {}
    void Percent(float, float) override {}
    bool CheckForCancel() override { return false; }
    void LabPercent() override;
    void PageZB(int32_t) override {}
    void Title(const QString&) override {}
    void CancelButton(bool) override {}
    void TotalRecs(int32_t) override {}

private:
    void SetLabelNumZB(int32_t n);
    void StartProgress(bool bReset);
    void StopProgress();
    void ShowStatusPrinting();
    void ShowStatusSent();
    void refresh();
    void clearPromptValues();
    // A sheet that could not be finished or sent ends the job: it is traced and told once.
    bool sheetFailed(int16_t nStatus, const QString& sStep);

    classAtomCol& m_bucket;
    IPrintJob& m_job;
    IPromptRecords* m_records;
    IPromptView* m_view = nullptr;
    LoopLogic_Bas::Sheet m_sheet;
    QList<classAtom*> m_colPrompt, m_colNonPrompt;
    int m_nCurAtomZB = 0;
    bool m_bEDS = false;
    bool m_bDocOpen = false;
    bool m_bPageDone = false;      // the open sheet was finished (PrintJob_PageIsDone)
    bool m_bOneDocument = false;   // the queue "PDF": the sheets are the pages of one file
    int32_t m_nTotalRecs = 0, m_nRecNum = 1;
    int32_t m_nLabelZB = 0, m_nLabsOnPage = 0, m_nPageZB = 0, m_nLabsSent = 0;
    int16_t m_nRowZB = 0, m_nColZB = 0;
    int32_t m_nCopies = 1;
    int64_t m_lObjsDrawn = 0, m_lObjsToDraw = 0;
    int16_t m_nStatus = 0;
};
