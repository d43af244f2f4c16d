#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
namespace zuvenika {
// Seat manifests of a boat, charter or safari vehicle: never more passengers than seats, the
// charter receipted with the party's park levy.
extern const RecordRegister<SafariVesselTourManifest> kSafariVesselManifestsDesk;
double safariCharterTotal(const SafariVesselTourManifest& manifest);
} // namespace zuvenika
