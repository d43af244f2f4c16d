/*
 * Declares the ship bunkering desk by reference, keeping the form details in the source file.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
namespace zuvenika {
extern const DeskDefinition<MarineShipBunkeringOrder>& kMarineShipBunkeringDesk;
} // namespace zuvenika
