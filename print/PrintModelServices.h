#pragma once
// Printing's answers to what label objects and the label ask of it (the current document's page
// layout and printer; model/ModelServices.h).

namespace PrintModelServices {
// Installs the answers; start-up and the tests that need the label's size, the labels on a page
// or the printer's copies call it.
void Install();
}
