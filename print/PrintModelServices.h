#pragma once
// Printing's answers to what label objects ask of it (the current document's page layout;
// model/ModelServices.h).

namespace PrintModelServices {
// Installs the answers; start-up and the tests that need the label's size call it.
void Install();
}
