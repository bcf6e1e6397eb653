#pragma once
// Navigation of the data-source wizard frmEDS without a window: the stages
// and pages, Next and Back, where a tab click lands and which page check it
// runs, the enabled state of Back and Next, the help contexts, and the page
// checks themselves over the facts a window (or a test) gives them.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace EDSWizardNav {

// Pages per stage (the tab counts of the minor strips) and the number of stages.
inline constexpr std::array<int16_t, 5> kPagesPerStage{2, 3, 2, 3, 1};
inline constexpr int16_t kStages = 5;

struct Page {
    int16_t major = 1;
    int16_t minor = 1;
    friend bool operator==(const Page&, const Page&) = default;
};

inline int16_t PageCount(int16_t major) { return major >= 1 && major <= kStages ? kPagesPerStage[major - 1] : 0; }
inline bool IsIntroduction(Page p) { return p.minor == 1 && p.major <= 4; }

// The page of the first activation; a preset of -1 means none.
Page StartPage(bool bSkipIntro, Page preset = {-1, -1});

// nTables is the number of tables of the description (DBTables).
Page Next(Page p, bool bSkipIntro, int nTables);
Page Back(Page p, bool bSkipIntro, int nTables);

bool BackEnabled(Page p, bool bSkipIntro);
bool NextEnabled(Page p);

// The help context of a page; -1 when the page gives none (stage 4 before either
// of its criteria pages was shown). nFilterOrSort: 0, 1 filter, 2 sort.
int32_t HelpContext(Page p, int32_t nFilterOrSort);

// The page checks of a wizard page, in their order.
enum class Check { FileName = 1, Opens = 2, TableChosen = 3, SkipLinks = 4, LinksJoin = 5, ColumnChosen = 6 };
// The three check routines: ValidatePersistCurrentPage (0), ...Page1 (1), ...Page2 (2).
enum class Routine { Page = 0, Page1 = 1, Page2 = 2 };

// What the checks read; a window fills it from its controls and its description.
struct Facts {
    std::function<QString()> fileName;              // the file-name box
    std::function<bool(const QString&)> openSource; // opens the named source (the description keeps it)
    std::function<int()> checkedTables;             // checked rows of the table list
    std::function<int()> modelTables;               // tables of the description
    std::function<bool(QString&)> linksJoin;        // LinkValidation without messages; its text
    std::function<int()> selectedColumns;           // rows of the selected-columns list
};

struct Result {
    bool ok = true;
    QString message;   // the refusal's text ("" when ok)
    bool movedToColumns = false;   // the one-checked-table shortcut moved the page to 3.1
};

// Runs the checks a routine makes for a page; the first that fails gives the message.
Result Validate(Routine routine, Page p, const Facts& facts);

// A tab click: the check to run before a forward move.
enum class ClickCheck { None, Page, Page1, Page2, PageThenTable };
struct TabClick {
    bool changes = false;    // the target differs from the current page
    bool forward = false;
    ClickCheck check = ClickCheck::None;
    Page landing;            // the page shown when the move goes through
};
// selectedMajor: the major strip's selected tab; selectedMinor: the selected tab of the
// current stage's strip (used when the stage does not change).
TabClick PlanTabClick(Page current, int16_t selectedMajor, int16_t selectedMinor, bool bSkipIntro, int nTables);

}
