#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
namespace zuvenika {
// Satellite terminals handed over and receipted once the RF link margin and the licence are given.
extern const DeskDefinition<VsatSatelliteBackhaulJob>& kVsatSatelliteLinkDesk;
} // namespace zuvenika
