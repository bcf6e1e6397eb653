#pragma once
// The label wizard's thirteen pages: a pair (major tab 1 to 6, minor tab from 1), the page
// table (minor tab caption, content frame, handler, help topic), the Next and Back order, the
// page headers and the section pictures and logos.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace LabelWizardPages {

// The user-action codes the window passes to a page handler before the user leaves a page.
enum UserAction : int16_t { kNext = 1, kBack = 2, kTabClicked = 3, kExitWizard = 4, kCloseBox = 5 };

constexpr int16_t kNumMajorTabs = 6;

struct PagePair {
    int16_t nMajor = -1;
    int16_t nMinor = -1;
    bool operator==(const PagePair&) const = default;
};

struct PageRow {
    PagePair page;
    const char* sCaptionId;  // minor tab caption (catalogue); null: the data-source word
    const char* sFrame;      // the content frame the page's handler owns
    const char* sHandler;    // the handler class
    int32_t nHelpId;
};

// The thirteen pages in Next order.
const QList<PageRow>& PageTable();
// The number of minor tabs of a major tab (3, 1, 2, 2, 4, 1); 0 outside 1 to 6.
int16_t MinorTabCount(int16_t nMajor);
// The caption of a page's minor tab; sUCaseSrcName for the data-source page.
QString MinorTabCaption(const PageRow& row, const QString& sUCaseSrcName);

// A start pair with either value -1 opens (1, 1).
PagePair StartPage(PagePair start);
bool IsFirstPage(PagePair p);
bool IsLastPage(PagePair p);
// One page along the Next order (action 1) or back (action 2); the first and last pages stay.
PagePair StepTabs(int16_t nAction, PagePair p);
// The help topic of a page; nHelp is left as it was for a pair not in the table.
void GetPageHelp(PagePair p, int32_t& nHelp);

// The page title of a pair under a language scheme; empty for a pair not in the table.
QString HeaderText(PagePair p, const QString& sScheme);
// The header's font size: 14, then 12, 10 and 8 in turn while the header's right edge at the
// size last set lies beyond the header frame's width; no check after 8.
int HeaderFontSize(const std::function<int(int nPointSize)>& rightEdgeAt, int nFrameWidth);

// The section tab pictures (picture folder), in tab order.
QStringList TabPictureFiles();
// The two add-button pictures of page (5, 2): bar code, then text.
QString AddBarCodePictureFile();
QString AddTextPictureFile();
// The section logo's file name of a major tab; empty outside 1 to 6.
QString LogoFileName(int16_t nMajorTab);

}

namespace modLabelWizard {
// The full path of a major tab's logo in the program folder's AppResources, when it exists.
QString WizardLogoFile(int32_t nMajorTab);
QString ProductDisplayName();
QString AppDisplayTitle();
}
