#pragma once
// The program's windows File New opens (the example browser, the offer of the label wizard),
// installed as core's IFileNewWindows at start-up.

namespace AppFileNewWindows {
// Installs the example browser; the offer of the wizard waits for OfferWizard.
void Install();
// Whether File New offers the label wizard (never in an unattended print).
void OfferWizard(bool bOffer);
void Uninstall();
}
