#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/ReceiptedCounterJobs.h"
namespace zuvenika {
// A fast-charge session settled at the bay: the energy at the tariff and the idle minutes beyond
// the grace period, receipted.
extern const RecordRegister<EvChargingStationSession> kEvChargingStationDesk;
// An aircraft's ground handling billed by bank transfer once the fuel water test is attested and
// the flight-plan clearance typed: fuel, hangar nights and the apron fee.
extern const RecordRegister<AviationFboGroundHandlingTicket> kAviationFboHandlingDesk;
// A termly bus pass issued on a route, one way or both, its term fee receipted by the mode
// chosen and the student cleared to board only once the term is paid in full.
extern const RecordRegister<SchoolBusTransportPass> kSchoolBusTransportDesk;
} // namespace zuvenika
