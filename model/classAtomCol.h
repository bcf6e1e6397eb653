#pragma once
// The ordered object list of a label document (m_BucketLocal). Its order is
// the drawing order; it is stored as one row per object, in list order.

#include "model/AtomRow.h"
#include "model/IAtomDocument.h"
#include "model/LabelTableOwner.h"

#include <QHash>
#include <QList>
#include <memory>

class classAtom;
class IDesignSurface;

class classAtomCol : public LabelTableOwner, public IAtomDocument {
public:
    explicit classAtomCol(AtomRowFormat format = DefaultAtomRowFormat());
    ~classAtomCol() override;
    classAtomCol(const classAtomCol&) = delete;
    classAtomCol& operator=(const classAtomCol&) = delete;

    // The document the list belongs to; every object added takes it.
    int16_t InternalID() const { return m_nInternalID; }
    void InternalID(int16_t n) { m_nInternalID = n; }

    int Count() const { return int(m_items.size()); }
    // 1-based, as the list's items.
    std::shared_ptr<AtomRow> Item(int index) const;
    std::shared_ptr<AtomRow> ItemByKey(const QString& key) const;
    // The label object at a 1-based position (null past the end or for a
    // row of another type).
    classAtom* AtomAt(int index) const;
    // Appends an object; its key is its object number as decimal text. A
    // label object takes the list's InternalID. Returns false (and adds
    // nothing) when the key is taken.
    bool AddAtom(const std::shared_ptr<AtomRow>& atom);

    // A new object of a kind placed in the rectangle the user drew, with the
    // style template of its kind (object defaults); marks the list changed.
    classAtom* AddNewAtom_InitPlacement(int16_t nAtomType, float x1, float y1, float x2, float y2);
    // Appends a full copy of an object (its own new number); the list's
    // changed flag is left alone. Null when the copy could not be added.
    classAtom* CopyAndAddAtom(const classAtom& myAtom);
    // Number of objects whose name is sName or sName followed by ".0", ".00"
    // or ".000" is not zero (exact, case-sensitive).
    bool ItemExists(const QString& sName) const override;

    // ---- what the objects ask of their document (classAtomCol_doc.cpp) ----
    // The document window registers its list under its identifier
    // (AtomDocuments::Register) so that its objects reach it.
    QList<classAtom*> AtomList() const override;
    // The document's grid snap; the value unchanged until a grid is set.
    void SetGridSnap(std::function<float(float)> snap) { m_gridSnap = std::move(snap); }
    float SlamValue(float f) const override;
    // A selected object's new edges: 1 and 3 west/east (a line's X1/X2),
    // 2 and 4 north/south (Y1/Y2); other codes change nothing.
    void CacheSC_Value(float fValOne, float fValTwo, int16_t nValType) override;
    // The user selected or deselected an object: a selected one becomes the
    // cached object; the count is the number of selected objects.
    void AtomSelectionChanged(classAtom& atom, bool bSelected) override;
    // The selection cache: the count, and the cached object's edges
    // (a line's X1, X2, Y1, Y2).
    int16_t GetCachedSC() const;
    void RetrieveSC_Stuff(float& fX1, float& fX2, float& fY1, float& fY2) const;
    // Removes every object (no undo step, no unbinding). Only when an object was removed and
    // bDoAll: the list is marked changed, the selection cache reset and, with bRefresh, the
    // document refreshed (ReeDoo).
    void DeleteAll(bool bRefresh = false, bool bDoAll = true);
    // Removes the object at a 1-based position.
    bool Remove(int index);

    // ---- lookup, deletion, counts (classAtomCol_list.cpp) ----
    // The first object of that name; null and nReturnedError 1 (a logic
    // error, shown when bShowErr) when there is none.
    classAtom* GetAtomRef(const QString& sAtomName, int16_t& nReturnedError, bool bShowErr) const;
    // The object of that number, in the same way.
    classAtom* GetAtomRfr(int32_t nAtomID, int16_t& nReturnedError, bool bShowErr) const;
    // Removes the first object of that name (0), or changes nothing (1).
    // Objects bound to it take a fixed value; the user hears which.
    int16_t ItemDelete(const QString& sName);
    // Deletes every selected object as one undo step (none when nothing is selected), with
    // their substring members and sub-values; objects bound to a deleted text or barcode
    // go back to fixed values. Redraws when bRefresh.
    void DeleteSelected(bool bRefresh);
    // Deletes the object of that number alone (always redrawn); an unknown number does nothing.
    void DeleteByAtomID(int32_t intAtomID, bool bRefresh);
    // Removes substring members whose group parent is gone and MaxiCode
    // sub-values whose barcode is gone.
    void DeleteOrphans();
    int16_t PicAtomCount() const;
    // The list's block of the summary text under a title: the count of objects and one line
    // per object.
    QString GetSummary(bool bDetails, const QString& sTitle, bool bShowAll);
    // Text and barcode objects that are no substring members.
    int16_t CountNumTextBCOldestAncestors() const;
    // Every object but substring members (hidden sub-values included).
    int16_t CountNumOldestAncestors() const;
    // Another object takes its value from the object of that name.
    bool IfAnyOOSetToMe(const QString& sNameOfAtom) const;
    // Every object forgets its data-source column.
    void ResetAll_DBCol();
    // The MaxiCode sub-value nProtonID (1 to 3) of a barcode, or null.
    classAtom* GetProtonRef(int16_t nProtonID, const QString& sParentName) const;
    // The number of the other members of the object's substring group.
    int16_t GetNumSubstringMembersForAtom(const classAtom& objDeletionAtom) const;
    // The undo kind of a snapshot list (0 in every other list).
    int16_t UndoType() const { return m_nUndoType; }
    void UndoType(int16_t n) { m_nUndoType = n; }
    void ResetCachedSC();
    void DebugLogMe() const;

    // The list or any object changed since the last read or save.
    bool IsDirty() const;
    void SetDirty(bool dirty) { m_dirty = dirty; }
    void SetAtomsDirty(bool dirty);

    // Replaces the list with the rows of the table (mode 0 AtomBucket, 1
    // AtomTmplate), in stored order. A missing table gives an empty list.
    // progressStep, when given, is called once per row; nSchemaVersion is
    // the version of the file the rows were written by. A database error
    // throws VbError; the objects read before it stay in the list.
    void OpenData(jet::Database& db, int16_t nTblMode, const std::function<void()>& progressStep = {},
                  int16_t nSchemaVersion = kAtomRowSchemaVersion);
    // Writes the list as the whole table (dropped and made again). Any
    // failing row throws VbError so that the caller's save rolls back.
    // The changed flags are kept: the caller clears them once the save is in
    // place (SavedOK).
    void SaveData(jet::Database& db, int16_t nTblMode);
    // Clears the list and marks it unchanged.
    void NewData();

    // LabelTableOwner (table mode 0).
    void OpenData(jet::Database& db, const LabelIoContext& context) override;
    void SaveData(jet::Database& db, const LabelIoContext& context) override;
    void SavedOK() override;

    const AtomRowFormat& Format() const { return m_format; }

    // ---- redraw, selection and hit testing (classAtomCol_select.cpp) ----
    // The document window the list draws on (null: none, as for the stand-alone list, undo
    // snapshots and the object templates; then the redraw and pointer calls do nothing).
    void SetTargetForm(IDesignSurface* target) { m_oTargetForm = target; }
    IDesignSurface* TargetForm() const { return m_oTargetForm; }
    void SetMouseToBusy();
    void SetMouseToDefault();
    void BlankTheDisplay();
    // Redraws the design surface: border, grid, every object, selection marks. A redraw asked
    // for while one runs is dropped.
    void ReDrawAll();
    bool IsRedrawing() const { return m_bRedrawing; }
    // nWho: 1 the user's selection (reported to the selection cache), 2 internal.
    void SelectAll(int16_t nWho);
    void SelectNext(int16_t nWho);
    void UnSelectAll(bool bRedo, int16_t nWho);
    void SelectOneByName(const QString& sMyName, int16_t nWho);
    void MickeySelectByName(const QString& sName, bool bSelect, bool bDeltaRefresh, int16_t nWho);
    // Toggles the selection of every object inside the marquee (corners in any order).
    void SelectInBox(float x1, float x2, float y1, float y2, int16_t nWho);
    // 1 a selected object is hit, 2 an unselected one (sName set), 3 nothing.
    int16_t MouseFindHit(float MouseX, float MouseY, QString& sName) const;
    // The hit code 0 to 12 of a point against the cached selected object.
    int16_t MouseEdge(float MouseX, float MouseY, int16_t& nReturnedID) const;
    bool GimmeSelDimensions(float& fEast, float& fSouth, float& fNorth, float& fWest, QString& sAtomName,
                            int16_t& nAtomType, int16_t& nSelected) const;
    // Queries on the first selected object (neutral values when none is selected).
    bool GetAtomLTF() const;
    int16_t GetAtomType() const;
    QString GetErrorBC() const;
    QString GetErrorNumberBC() const;
    QString GetAtomName() const;
    bool Only1TxtBcPicSelected() const;
    // Exactly one object selected: that object, else null.
    classAtom* OnlySelected() const;
    void ContextQuery(int16_t& nSelected, bool& b1TxtBCPic, bool& bDW_Atoms, bool& bColor_Atoms) const;

    // ---- refresh and moves after an edit (classAtomCol_edit.cpp) ----
    // Redraw, properties window and menu context after a change (nSmartFocus 1 normal, 2 smart).
    void ReeDoo(bool bChanged, int16_t nSmartFocus);
    // Moves every selected object by an offset in inches (undo step "Move"); no redraw.
    void MoveAllSelected(float fOffsetX, float fOffsetY);
    // ReeDoo(True) when an object of that name is in the list, else ReeDoo(False) (the Source
    // dialog wrote an object).
    void SumpinChanged(const QString& sName);
    // The arrow keys 37 to 40 for the selected objects: one grid step, five with Ctrl (shift bit
    // 2), Shift (bit 1) resizes instead; one undo step "Move" when an object is selected.
    void Arrow_KeyDown(int16_t KeyCode, int16_t Shift);
    // A typed character for the selected text objects (127 drops the last one); no undo step.
    void KeyPress(int16_t nKey);
    // The current document's grid divisions per inch (the arrow-key and spin step).
    int16_t GridDivisions() const override;

    // ---- commands on the selected objects (classAtomCol_arrange.cpp) ----
    // Edit > Rotate: every selected object to code 0..3 (0, 90, 180, 270 degrees counter-clockwise).
    void EditRotate(int16_t nType);
    // The rotate tools: "Rotate Clockwise" turns clockwise, any other key counter-clockwise.
    void ButtonRotate(const QString& sBtnKey);
    // The one selected object to the top or the bottom of the drawing order (nothing unless
    // exactly one of two or more objects is selected).
    void BringToFront();
    void SendToBack();
    // 1 to 4 align west, east, north, south edges; 5 to 7 centre on the label horizontally,
    // vertically, both; 8 and 9 space evenly across and down.
    void SelectedAlign(int16_t nType);
    // Property changes of the properties window and the Source dialog for the first object of
    // that name: one undo step of the property's kind (or the history emptied), then the
    // refresh.
    void PropChangeSpin(int16_t nPropType, const QString& sName, bool bStepUp);
    void PropTxtChange(const QString& sName, int16_t nPropType, const QString& sTxt);
    void PropNumChange(const QString& sName, int16_t nPropType, int16_t nValue, int32_t lValue, float fValue);
    // The undo kind a property change records (0: none, the history is emptied instead).
    static int16_t UndoKindForProp(int16_t nPropType);
    // The Formatting toolbar's tools on the selected objects: bToolState is whether the tool
    // shows pressed (bold, italic, underline), sText the list text (font name and size), lNum
    // the symbology, colour or draw width.
    void FontBarBtn_Click(const QString& sKey, const QString& sText, bool& bToolState, int32_t lNum);
    // The undo kind of a Formatting tool (0 for an unknown key).
    static int16_t UndoKindForFontBarKey(const QString& sKey);
    // Warns about objects that will print outside the label; False only when asked to continue
    // and the user said No.
    bool OuttaBoundsWarning(bool bAskToContinue);
    // Cut 1, copy 2, paste 3, delete 4 (design/classAtomCol_clipboard.cpp).
    void EditAction(int16_t nType, int16_t nWho);
    // An undo step of that kind on the current document's history (none in the Plivant mode
    // unless bEvenPlivant).
    static void RecordUndo(int16_t nKind, bool bEvenPlivant = false);
    static void ClearUndo();

    // The objects of the list that are label objects, in list order.
    QList<class classAtom*> Atoms() const;
    // Whether any object takes external data, and how many do.
    bool AnyAreEDF() const;
    int16_t NumOfEDF() const;
    // The prompt order after the highest one, and the orders moved up behind one set to nVal.
    int16_t GetNextIndexPrompt() const override;
    void AdjustIndexPrompts(const QString& sName, int16_t nVal) override;

    // ---- printing (print/classAtomCol_print.cpp) ----
    // Status of PrintAll: 0 printed; kPrintNotStarted when a check or a question ended the
    // request before a job began; kPrintCancelled when the user cancelled; otherwise the error
    // number of the failed step.
    static constexpr int16_t kPrintNotStarted = -1;
    static constexpr int16_t kPrintCancelled = 18;
    bool m_bPFK_FormIsUpSema = false;   // True while the prompt-at-print-time window is up

    int16_t PrintAll(bool bShowPrintForm, bool& bShowEDSView, class IProgressPrinting& objProgress,
                     int16_t intForceFetchData);
    // The same on a given printer (tests, command-line printing).
    int16_t PrintAll(class IPrintJob& job, bool bShowPrintForm, bool& bShowEDSView, IProgressPrinting& objProgress,
                     int16_t intForceFetchData);
    bool NoStuffToPrint() const;
    bool AnyExtNotMapped(QString& sList) const;
    bool AnyArePromptOnEveryLabel() const;
    int16_t NumOfPromptOnEveryLabelAtoms() const;
    int16_t NumOfPromptOnceAtoms() const;
    void ClearAllExternAtoms(int16_t nSVType);
    void PrintJobIsComplete(int16_t nIncSeedsBy);
    bool bPFK_FormIsUpSema() const { return m_bPFK_FormIsUpSema; }
    // The fixed-quantity loop and the end of the document.
    int16_t PrintNormal(IPrintJob& job, IProgressPrinting& objProgress);
    // Ends the document (mode 1) or aborts it (mode 2); the status of ending it (0 when aborted).
    int16_t EndMyPrint(IPrintJob& job, int16_t nMode, IProgressPrinting& objProgress);
    bool fnbPrinterFontWarning(const IPrintJob& job) const;
    bool PrintTime_HandlePromptOnceAtoms();

private:
    void ResetAnyOOSetToMe(const QString& sName);
    void MoveSelectedZOrder(bool bToFront);
    void CenterSelectedOnLabel(int16_t nType);
    void fnbAtomSpaceAtoms(int16_t nSpaceType, bool bCnterPt);
    classAtom* FirstAtomNamed(const QString& sName) const;
    void UndoSnapshotForProp(int16_t nPropType);

    // The selection cache: the selected count and the object last reported.
    struct SelectionCache {
        int16_t nCount = 0;
        QString sName;
        QString sAtomID = QStringLiteral("-1");
        int16_t nType = 0, nRotation = 0;
        float fX1 = 0, fX2 = 0, fY1 = 0, fY2 = 0;
    };

    AtomRowFormat m_format;
    SelectionCache m_sc;
    std::function<float(float)> m_gridSnap;
    int16_t m_nUndoType = 0;
    int16_t m_nInternalID = 0;
    QList<std::shared_ptr<AtomRow>> m_items;
    QHash<QString, int> m_keys;   // key -> position
    bool m_dirty = true;
    IDesignSurface* m_oTargetForm = nullptr;
    bool m_bRedrawing = false;
};
