/*
 * Keeps one static Windows object through which core's File New reaches the example browser and
 * the wizard question. Install registers it with the offer off, OfferWizard can switch the offer
 * on afterwards, and Uninstall withdraws both.
 */
#include "app/FileNewWindows.h"

#include "app/ShowExamples.h"
#include "app/frmFileNewDoYouNeedHelp.h"
#include "core/CoreDialogService.h"

namespace AppFileNewWindows {
namespace {
class Windows : public IFileNewWindows {
public:
    bool bOfferWizard = false;

    std::optional<int16_t> ShowExamples(bool bWizardMode) override
    {
        return ShowExamples::TakeExampleIn(bWizardMode);
    }
    std::optional<mod_FileNewDoYouNeedHelp::Response> AskAboutWizard() override
    {
        if (!bOfferWizard)
            return std::nullopt;
        return frmFileNewDoYouNeedHelp::Ask();
    }
};

Windows& windows()
{
    static Windows w;
    return w;
}
}

void Install()
{
    windows().bOfferWizard = false;
    FileNewWindows().Install(&windows());
}

void OfferWizard(bool bOffer) { windows().bOfferWizard = bOffer; }

void Uninstall()
{
    windows().bOfferWizard = false;
    // Clears the slot only while it still holds this object, so another implementation installed
    // since then stays.
    if (FileNewWindows().Installed() == &windows())
        FileNewWindows().Install(nullptr);
}
}
