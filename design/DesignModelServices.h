#pragma once
// The editing layer's answers to what label objects and the object list ask of it (the current
// document's undo history and designer zoom; model/ModelServices.h).

namespace DesignModelServices {
// Installs the answers; start-up and the tests that edit through the object list call it.
void Install();
}
