#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"
namespace zuvenika {
// Tippers weighed loaded and empty, the net payload receipted by the tonne.
extern const industry::DialogSpec<WeighbridgeTonnageTicket>& kWeighbridgeRegister;
} // namespace zuvenika
