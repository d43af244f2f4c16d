#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
namespace zuvenika {
// Sealed cash bags dispatched, then counted at the vault by another officer and billed.
extern const industry::DialogSpec<CashInTransitBagManifest>& kCashInTransitRegister;
} // namespace zuvenika
