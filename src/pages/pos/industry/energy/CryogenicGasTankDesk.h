#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
namespace zuvenika {
// Cryogenic tank fills receipted once the relief valve test is signed.
extern const DeskDefinition<CryogenicGasIsoTankOrder>& kCryogenicGasTankDesk;
} // namespace zuvenika
