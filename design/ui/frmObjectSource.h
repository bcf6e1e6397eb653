/*
 * Declares the source dialog and a small combo box that it uses. An edit begins with PreShow,
 * which is given the object, the undo record and the starting tab. ControlValues returns what the
 * controls hold as one ObjSrcValues, and showValues takes the same type in the other direction.
 * ValidateAndMaybeExit ends the edit or reports that the dialog stays open. Handlers, shared
 * procedures and controls are members of one object and meet in its private state, above all the
 * current atom, the page list and the flag that marks a fill in progress.
 */
#pragma once
// The Source dialog: where the value of a text, barcode or picture object (or a MaxiCode
// sub-value) comes from. Object tree on the left, a row of pages (source type, the source's
// settings, substring details, formatting, placeholder) on the right, walked with Back and
// Next. The decisions live in ObjectSourceRules and ObjectSourceSubstrings; the slots here
// read and fill the controls.

#include "design/ObjectSourceRules.h"
#include "design/ui/classObjSrcHelperList.h"

#include <QComboBox>
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

// These types appear below only as pointers or as pointer elements of containers, so naming them
// is enough. Code that calls into one of them has to include its full header itself.
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTimer;
class QTreeWidget;
class classAtom;
class classAtomCol;
class classUndo;

// A combo box that says when its list is about to drop down.
class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // A plain callback instead of a Qt signal, so the class needs no Q_OBJECT. It starts empty,
    // and calling an empty std::function throws std::bad_function_call, so test it before the
    // call.
    std::function<void()> onDropDown;
    void showPopup() override;
};

class frmObjectSource : public QDialog {
    Q_OBJECT
public:
    // Constructing the dialog does not choose an object: the current atom starts null and its id
    // starts at -1.
    explicit frmObjectSource(QWidget* parent = nullptr);
    ~frmObjectSource() override;

    // ---- what other parts call ----
    void PreShow(int16_t nSFocus, classAtom* theObject, classUndo* theUndo, bool blnAppyBtnVisible,
                 int16_t intDefaultInitialTab);
    bool ShowEDSAfterUnload() const { return m_bShowEDSAfterUnload; }
    // Validates and writes; hides the dialog when that passed. False when it stays.
    bool ValidateAndMaybeExit(bool bFromSetup);
    QString FormatValidationMessage(const QString& sContext) const;
    void ReloadCurrentObject(bool bSetOption);
    void ObjectListClick();
    bool ValidateAllForCurrentAtom(const QString& sContext, bool bNoColumnNeeded);
    void Persist_Stuff();
    // Null until an object has been set. The pointer is a plain one and does not become null when
    // the atom is deleted elsewhere, so the atom must outlive its use here.
    classAtom* CurrentObject() const { return m_objAtom; }
    int16_t CurrentAtomID() const { return m_nCurAtomID; }
    // Returns a reference to the dialog's own list, so later changes show through it and it must
    // not be kept after the dialog is gone.
    const classObjSrcHelperList& Pages() const { return m_clsPages; }
    // The values the controls hold, as the rules read them.
    ObjectSourceRules::ObjSrcValues ControlValues() const;
    // The sample formatting of the format test (tests replace it).
    using SampleFormatter = std::function<QString(const classAtom&, const QString& sInput, int16_t nMode)>;
    // Replaces the whole formatter, and nMode is passed through the same call as the sample text.
    // Passing an empty function leaves nothing to call.
    void SetSampleFormatter(SampleFormatter f) { m_sampleFormatter = std::move(f); }

    // ---- controls (objectName = name) ----
    QGroupBox* fraObjectList = nullptr;
    // The control pointers are null until the controls are created. A widget placed under the
    // dialog is deleted by its Qt parent, so do not delete it by hand as well.
    QTreeWidget* tvObjects = nullptr;
    QPushButton *cmdConvertToSubString = nullptr, *cmdNewSubstringChild = nullptr, *cmdDeleteSubstringChild = nullptr;
    QMenu *mnuHiddenObjectListNonSSAtom = nullptr, *mnuHiddenObjectListSSAtom = nullptr;
    // Adding a QAction to a menu does not hand over ownership, so one action can sit in both
    // menus. Its text and enabled state are then the same in each.
    QAction *mnuConvertToSubstring = nullptr, *mnuAddSubstringChild = nullptr, *mnuDelSubstringChild = nullptr;
    // A QTimer fires from the event loop, after the current handler has returned. The tree
    // selection may have changed by then, so read it again instead of relying on an earlier value.
    QTimer* tmrMouseUp = nullptr;
    // A QTabBar has no pages of its own, so showing the matching frame is up to this class. Adding
    // the first tab moves the current index from -1 to 0 and emits currentChanged, which matters
    // whenever the tabs are rebuilt.
    QTabBar* tsMain = nullptr;
    QFrame* fraInstruction = nullptr;
    QWidget* pageHost = nullptr;   // holds the pages
    QLabel* lblInstruction = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdBack = nullptr, *cmdNext = nullptr, *cmdApply = nullptr, *cmdOK = nullptr;

    QFrame* fraTypes = nullptr;
    // Valid indexes are 0 to 9, and the braces make each entry null at the start. The lists below
    // start empty instead, so indexing them before they are filled is out of range.
    std::array<QRadioButton*, 10> optType{};
    QList<QLabel*> lblSrcTypeHeading;
    QList<QFrame*> lnLineSep, lnLineWest, lnLineNorth, lnLineSouth;
    QLabel* lblInvisibleSizer = nullptr;

    QFrame* fraStatic = nullptr;
    // A QLineEdit holds a single line, so text with line breaks needs this editor. The two also
    // differ in how they are read: toPlainText here, text there.
    QPlainTextEdit* txtTextMulti = nullptr;
    QLineEdit* txtTextSingle = nullptr;
    QPushButton* cmdStaticCharWiz = nullptr;

    QFrame *fraPicObjStatic = nullptr, *fraPicObjSize = nullptr;
    QLineEdit* txtPicObjStatic = nullptr;
    QPushButton* cmdPicObjBrowse = nullptr;
    QCheckBox *chkPicObjLinkToFile = nullptr, *chkPicObjStretchToFit = nullptr;

    QFrame* fraSerialNumeric = nullptr;
    std::array<QRadioButton*, 2> optSerialDecimalDirection{};
    QLabel *lblSerialDecimalStartAtSeed = nullptr, *lblSerialDecimalStep = nullptr, *lblSerialDecimalEvery = nullptr,
           *lblSerialDecimalLabels = nullptr, *lblSerialDecimalHdrRollover = nullptr, *lblSerialDecimalHdrReset = nullptr;
    // These values are held as text. Turning one into a number loses its form, for example 007
    // becomes 7, and QString::toInt gives 0 for empty or non-numeric text, so check its ok flag to
    // tell that from a real 0.
    QLineEdit *txtSerialDecimalSeed = nullptr, *txtSerialDecimalStep = nullptr, *txtSerialDecimalEvery = nullptr,
              *txtSerialDecimalRollover = nullptr, *txtSerialDecimalReset = nullptr;
    QCheckBox *chkSerialDecimalRollover = nullptr, *chkSerialDecimalReset = nullptr,
              *chkSerialDecimalSaveNextSeed = nullptr;
    QPushButton* cmdSerialDecimalShowSeries = nullptr;

    QFrame* fraSerialAlpha = nullptr;
    QLabel* lblSerialAlphaCharSetHdr = nullptr;
    QComboBox* cboSerialAlphaCharSet = nullptr;
    std::array<QRadioButton*, 2> optSerialAlphaDirection{};
    QLabel *lblSerialAlphaStartAtSeed = nullptr, *lblSerialAlphaStep = nullptr, *lblSerialAlphaEvery = nullptr,
           *lblSerialAlphaLabels = nullptr, *lblSerialAlphaHdrRollover = nullptr, *lblSerialAlphaHdrReset = nullptr;
    // The numeric page has separately named fields for seed, rollover and reset. Here three fields
    // share one array beside step and every, so only the index, 0 to 2, tells them apart.
    std::array<QLineEdit*, 3> txtSerialAlphaSetting{};
    QLineEdit *txtSerialAlphaStep = nullptr, *txtSerialAlphaEvery = nullptr;
    QCheckBox *chkSerialAlphaRollover = nullptr, *chkSerialAlphaReset = nullptr, *chkSerialAlphaSaveNextSeed = nullptr;
    QPushButton* cmdSerialAlphaShowSeries = nullptr;

    QFrame* fraSerialUserDefList = nullptr;
    QLabel *lblSerialUserDefListHdr = nullptr, *lblSerialUserDefListPreviewHdr = nullptr;
    // The serial picker is a DropDownCombo, while the prompt picker further down is an ordinary
    // QComboBox. Both fit the shared picker helpers, which take the base type.
    DropDownCombo* cboSerialUserDefList = nullptr;
    QPushButton* cmdSerialUserDefListMgr = nullptr;
    QTreeWidget* lvSerialUserDefListPreview = nullptr;
    QLabel *lblLoopThruPickListStep = nullptr, *lblLoopThruPickListEvery = nullptr, *lblLoopThruPickListLabels = nullptr;
    QLineEdit *txtLoopThruPickListStep = nullptr, *txtLoopThruPickListEvery = nullptr;

    QFrame* fraBindToOther = nullptr;
    QLabel* lblOOTitle = nullptr;
    QComboBox* cboOO = nullptr;

    QFrame* fraEDS = nullptr;
    QLabel *lblTxtFileDisplay = nullptr, *lblAtomName = nullptr;
    QComboBox* cboColumns = nullptr;
    QPushButton* cmdEDSsetup = nullptr;

    QFrame* fraPrompt = nullptr;
    QLabel *lblPromptDes = nullptr, *lblPromptColor = nullptr, *lblPromptFrequencyHdr = nullptr;
    QLineEdit* txtPrompt = nullptr;
    QComboBox *cboPromptColor = nullptr, *cboPromptFrequency = nullptr;
    QFrame* fraPromptUserDefListAttributes = nullptr;
    QLabel *lblPromptUserDefListHdr = nullptr, *lblPromptUserDefListPreviewHdr = nullptr;
    QComboBox* cboPromptUserDefList = nullptr;
    QPushButton* cmdPromptUserDefListMgr = nullptr;
    QTreeWidget* lvPromptUserDefListPreview = nullptr;

    QFrame* fraDT = nullptr;
    QLabel *lblDateTypeHdr = nullptr, *lblMatDateHdr = nullptr, *lblMatTimeHdr = nullptr, *lblDTOffset1 = nullptr,
           *lblDTOffsetYrs = nullptr, *lblDTOffsetMonths = nullptr, *lblDTOffsetDays = nullptr,
           *lblExampleHdr = nullptr, *lblExampleDT = nullptr;
    QComboBox *cboDateType = nullptr, *cboMatDate = nullptr, *cboMatTime = nullptr;
    QLineEdit *txtDTOffsetYrs = nullptr, *txtDTOffsetMns = nullptr, *txtDTOffsetDays = nullptr;

    QFrame *fraSubText = nullptr, *fraSubBC = nullptr;
    QCheckBox *chkIgPrevBlank = nullptr, *chkIncBefore = nullptr, *chkIncAfter = nullptr;
    QComboBox *cboIncBefore = nullptr, *cboIncAfter = nullptr;
    QLabel *lblBefore = nullptr, *lblAfter = nullptr;
    QCheckBox *chkSSinCaption = nullptr, *chkSSinBCValue = nullptr;

    QFrame* fraFormat = nullptr;
    QTabBar* tsFormat = nullptr;
    QLabel* lblForemattHdr = nullptr;
    QLineEdit* txtForemattEntryField = nullptr;
    QPushButton* cmdPattern = nullptr;
    QFrame* FraFormatNew = nullptr;
    QCheckBox *chkIncludePrefix = nullptr, *chkIncludeSuffix = nullptr;
    QGroupBox* fraForemattMiniBorder = nullptr;
    // A QLabel guesses by default whether its text is rich text, so a result that looks like
    // markup is drawn as such unless the label's text format is set to plain.
    QLabel *lblForemattTestAreaHdr = nullptr, *lblForemattResult = nullptr;
    QLineEdit* txtForemattSample = nullptr;
    QPushButton* cmdForemattClear = nullptr;

    QFrame* fraPlaceholder = nullptr;
    QLabel *lblPlacHldrHeader = nullptr, *lblPlachldrPlace = nullptr;
    QLineEdit* txtPlacHldrEntryField = nullptr;
    QPushButton* cmdPlacHldrClear = nullptr;

    // ---- procedures the handlers share ----
    void LoadMyResStrings();
    void BuildSrcTypePage();
    void HidePromptFrequency();
    void RebuildTreeObjects();
    void RebuildTabsAndFrames(int16_t nSrcType);
    void RefreshAllForCurrentAtom(int16_t intCntlIndex, bool bPopList);
    void RefreshDateTimeSample(bool bNormalise);
    void LoadAlphaSettings();
    void RunFormatTest();
    void ShowFormatTestResult(const QString& sResult);
    void RefreshSerialUserDefListPreviewControls();
    void RefreshPromptUserDefListPreviewControls();
    void FillSerialUserDefListCombo();
    void FillPromptUserDefListCombo();
    void ShowObjectListPopupMenu();
    void ConvertObjectIntoSubStrings();
    void AddNewSubStringChildAtom();
    void DeleteSubStringChildAtom();
    int16_t SelectedSourceType() const;

    // ---- event procedures ----
    void optType_Click(int Index);
    void tsMain_Click();
    void tsFormat_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdHelp_Click();
    void cmdOK_Click();
    void cmdApply_Click();
    // In Qt, setChecked emits toggled but not clicked. Code that ticks a box itself therefore
    // cannot count on a clicked connection to update the fields that depend on it.
    void chkSerialDecimalRollover_Click();
    void chkSerialDecimalReset_Click();
    void chkSerialAlphaRollover_Click();
    void chkSerialAlphaReset_Click();
    void chkIncludePrefix_Click();
    void chkIncludeSuffix_Click();
    void cmdPattern_Click();
    void cmdStaticCharWiz_Click();
    void cmdEDSsetup_Click();
    void cmdSerialDecimalShowSeries_Click();
    void cmdSerialAlphaShowSeries_Click();
    void txtForemattEntryField_Change();
    void txtForemattSample_Change();
    void cmdForemattClear_Click();
    void cboSerialAlphaCharSet_Click();
    void cboSerialUserDefList_DropDown();
    void ManageSerialUserDefLists();
    void ManagePromptUserDefLists();
    void cmdPicObjBrowse_Click();
    void cmdPlacHldrClear_Click();

protected:
    void reject() override;   // Esc presses Finish
    // The stock QDialog::closeEvent calls reject on a visible dialog, so this override and reject
    // have to be changed with each other in mind.
    void closeEvent(QCloseEvent* e) override;
    // Qt can deliver this more than once, for instance when a minimised window is restored, so
    // work done here must bear repeating.
    void showEvent(QShowEvent* e) override;
    // Events not handled here must go on to QDialog::event, or painting, keys and layout stop
    // working. Activation also returns each time the window regains focus, such as after a child
    // dialog closes.
    bool event(QEvent* e) override;   // activation

private:
    void buildPages();
    void Form_Load();
    void Form_Activate();
    void SizeAndPlaceForm();
    void savePosition() const;
    void showValues(const ObjectSourceRules::ObjSrcValues& v, int16_t nSrcType);
    // Two neighbouring bools: swapping rollover and reset still compiles. The same holds for
    // enableAlpha.
    void enableDecimal(bool bRollover, bool bReset);
    void enableAlpha(bool bRollover, bool bReset);
    void fillFormatRows();
    // The column page: the data source's name and its selected columns, the stored one chosen.
    void showDataSourceColumns(const QString& sColumn);
    int dataSourceColumnCount() const;
    // The combo and the preview are passed separately, so the caller must pair them: the serial
    // combo with the serial preview, the prompt combo with the prompt preview.
    void managePicker(QComboBox* picker, QTreeWidget* preview);
    void refillPicker(QComboBox* picker);
    void refreshPreview(QComboBox* picker, QTreeWidget* preview);
    void showSeries(bool bNumeric);
    classAtomCol* document() const;
    // Returns a list of raw pointers by value. Fetch it again after adding or deleting atoms,
    // since an older copy does not follow the document.
    QList<classAtom*> documentAtoms() const;
    // Pages are requested by text, so the compiler does not catch a misspelt or renamed page.
    QFrame* pageFrame(const QString& sName) const;
    // The body returns void, so a method that must report a result has to capture a local variable
    // and let the body set it.
    void guarded(const char* sProc, const std::function<void()>& f);

    classAtom* m_objAtom = nullptr;
    classUndo* m_clsUndo = nullptr;
    int16_t m_nFocus = 1;
    bool m_bTreeClicksOn = true;
    // Kept apart from m_objAtom, so both must change together or the id and the pointer will
    // describe different atoms.
    int16_t m_nCurAtomID = -1;
    bool m_bLoaded = false;
    classObjSrcHelperList m_clsPages;
    bool m_bShowEDSAfterUnload = false;
    // Starts at 1, whereas QTabBar counts from 0, so check which base is meant before using it as
    // a tab index.
    int16_t m_nInitialTab = 1;
    int16_t m_nFormatTarget = 1;
    QString m_sFormatInstruction;
    QString m_sFormatSample;
    QString m_sLastGoodFormat;
    bool m_bInFormatTest = false;
    // Needed because calls such as setText emit textChanged even when code makes them. Clear it on
    // every way out, including early returns. It keeps no depth, so an inner fill that clears it
    // also ends the quiet period of the outer one.
    bool m_bFilling = false;   // the program writes the controls: their change handlers stay quiet
    QList<QFrame*> m_pages;
    // A QButtonGroup keeps its buttons exclusive even when they have different parent widgets, but
    // it does not own them.
    QButtonGroup* m_optGroup = nullptr;
    SampleFormatter m_sampleFormatter;
};
