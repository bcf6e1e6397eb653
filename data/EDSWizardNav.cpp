/*
 * Steps a wizard through pages numbered stage.page; the functions keep nothing between calls, so
 * the caller holds the current page and passes it in. Next and Back return the neighbouring page,
 * while PlanTabClick only plans a jump and names the check to run before it. Validate asks PageOf
 * which checks a routine makes on the page and reads the facts through callbacks. None of the
 * moves calls Validate; acting on its result is left to the caller.
 */
#include "data/EDSWizardNav.h"
#include "text/PtText.h"


#include <exception>

namespace EDSWizardNav {

Page StartPage(bool bSkipIntro, Page preset)
{
    // Either half being -1 discards the whole preset. A complete preset is returned as it is, even
    // an introduction page while introductions are skipped.
    if (preset.major == -1 || preset.minor == -1)
        return {1, static_cast<int16_t>(bSkipIntro ? 2 : 1)};
    return preset;
}

Page Next(Page p, bool bSkipIntro, int nTables)
{
    if (p.minor < PageCount(p.major)) {
        ++p.minor;
    } else if (p.major < kStages) {
        ++p.major;
        // Stage 5 has a single page, so starting it at 2 would name a page that does not exist.
        p.minor = bSkipIntro && p.major != 5 ? 2 : 1;
    }
    // With one table the links page is passed over: 2.2 steps to 2.3 and on to 3.1, or 3.2 when
    // introductions are skipped.
    if (nTables == 1 && p == Page{2, 3})
        p = {3, static_cast<int16_t>(bSkipIntro ? 2 : 1)};
    return p;
}

Page Back(Page p, bool bSkipIntro, int nTables)
{
    if (p.minor == 1) {
        if (p.major > 1) {
            --p.major;
            p.minor = PageCount(p.major);
        }
    } else {
        --p.minor;
        if (bSkipIntro && p.minor == 1) {
            if (p.major == 1) {
                p.minor = 2;
            } else {
                --p.major;
                p.minor = PageCount(p.major);
            }
        }
    }
    // Comes last because the stage step above can also end on 2.3: with one table and
    // introductions skipped, 3.2 goes to 2.3 and then 2.2.
    if (nTables == 1 && p == Page{2, 3})
        p = {2, 2};
    return p;
}

bool BackEnabled(Page p, bool bSkipIntro)
{
    if (p == Page{1, 1})
        return false;
    return !(bSkipIntro && p == Page{1, 2});
}

bool NextEnabled(Page p) { return !(p.major == kStages && p.minor == PageCount(kStages)); }

int32_t HelpContext(Page p, int32_t nFilterOrSort)
{
    switch (p.major) {
    case 1: return 5;
    case 2: return 74;
    case 3: return 73;
    case 4: return nFilterOrSort == 1 ? 9 : nFilterOrSort == 2 ? 8 : -1;
    case 5: return 75;
    default: return -1;
    }
}

namespace {

// Which page a routine checks for a given check (the table of the page checks); {0,0}: none.
Page PageOf(Check c, Routine r)
{
    switch (c) {
    case Check::FileName:
    case Check::Opens: return r == Routine::Page ? Page{1, 2} : r == Routine::Page1 ? Page{1, 1} : Page{0, 0};
    case Check::TableChosen: return r == Routine::Page ? Page{2, 2} : r == Routine::Page1 ? Page{2, 1} : Page{0, 0};
    case Check::SkipLinks: return r == Routine::Page ? Page{2, 2} : Page{0, 0};
    case Check::LinksJoin: return r == Routine::Page ? Page{2, 3} : r == Routine::Page1 ? Page{2, 1} : Page{2, 2};
    case Check::ColumnChosen: return r == Routine::Page ? Page{3, 2} : r == Routine::Page1 ? Page{3, 1} : Page{0, 0};
    }
    return {0, 0};
}

// Evaluates a condition; an error while evaluating counts as the condition failing.
template <typename F>
bool Holds(F&& f)
{
    try {
        return f();
    } catch (const std::exception&) {
        return false;
    }
}

}

Result Validate(Routine routine, Page p, const Facts& facts)
{
    Result r;
    const auto refuse = [&r](const QString& text) {
        r.ok = false;
        r.message = text;
        return r;
    };
    const auto applies = [&](Check c) { return PageOf(c, routine) == p; };
    QString name;
    // Must come before the Opens check, which belongs to the same page and passes the name filled
    // in here to openSource.
    if (applies(Check::FileName)) {
        if (!Holds([&] {
                name = facts.fileName();
                return !name.isEmpty();
            }))
            return refuse(PtText("ID_FRMEDS_String89"));
    }
    if (applies(Check::Opens) && !Holds([&] { return facts.openSource(name); }))
        return refuse(PtText("ID_FRMEDS_String91"));
    if (applies(Check::TableChosen) && !Holds([&] { return facts.checkedTables() > 0; }))
        return refuse(PtText("ID_FRMEDS_String92"));
    // Not a refusal: ok stays true, and an error while counting just leaves the flag unset.
    if (applies(Check::SkipLinks) && Holds([&] { return facts.checkedTables() == 1; }))
        r.movedToColumns = true;
    if (applies(Check::LinksJoin)) {
        QString text;
        const bool joined = Holds([&] { return facts.modelTables() <= 1 || facts.linksJoin(text); });
        if (!joined)
            return refuse(text + QLatin1Char(' ') + PtText("ID_FRMEDS_String93"));
    }
    if (applies(Check::ColumnChosen) && !Holds([&] { return facts.selectedColumns() > 0; }))
        return refuse(PtText("ID_FRMEDS_String94"));
    return r;
}

TabClick PlanTabClick(Page current, int16_t selectedMajor, int16_t selectedMinor, bool bSkipIntro, int nTables)
{
    TabClick t;
    const bool stageChanges = selectedMajor != current.major;
    if (!stageChanges && selectedMinor == current.minor)
        return t;
    t.changes = true;
    t.forward = current.major < selectedMajor || (!stageChanges && current.minor < selectedMinor);
    // From 1.2, a click on stage 3 or later gives PageThenTable because it jumps over the stage
    // where tables are chosen; a click on stage 2 gives Page.
    if (t.forward) {
        if (stageChanges && current.minor == 1)
            t.check = ClickCheck::Page1;
        else if (stageChanges && current == Page{2, 2})
            t.check = nTables >= 1 ? ClickCheck::Page2 : ClickCheck::Page;
        else if (selectedMajor > 2 && current.major == 1)
            t.check = ClickCheck::PageThenTable;
        else
            t.check = ClickCheck::Page;
    }
    // A stage change ignores selectedMinor. Within a stage the clicked page is kept, even an
    // introduction that is otherwise skipped.
    if (stageChanges)
        t.landing = {selectedMajor, static_cast<int16_t>(bSkipIntro && selectedMajor != 5 ? 2 : 1)};
    else
        t.landing = {current.major, selectedMinor};
    return t;
}

}
