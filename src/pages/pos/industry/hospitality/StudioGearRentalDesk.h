#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"
namespace zuvenika {
// Studio kits rented out against a held deposit, the rental receipted at check-out and a clean
// return releasing the whole deposit.
extern const RecordRegister<StudioGearRentalCheckout> kStudioGearRentalDesk;
} // namespace zuvenika
