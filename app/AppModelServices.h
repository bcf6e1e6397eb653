#pragma once
// The program's windows as label objects and the object list reach them (the Source dialog, the
// data preview, the hourglass while a label file opens or saves; model/ModelServices.h).

namespace AppModelServices {
// Installs them; start-up calls it.
void Install();
}
