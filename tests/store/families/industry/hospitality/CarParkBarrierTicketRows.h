#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleExit)(const QString&, CarParkBarrierTicket&, const QString&, FinancialDocument*,
                                                QString*) = &HospitalityVault::settleCarParkBarrierExit;

inline MemberRows carParkBarrierTicketRows()
{
    MemberRows m;
    m.families = {
        {"car_park_barrier_tickets_",
         industryFamilyCalling(industry::kCarParkExitPolicy,
                               [](VaultDatabase& db, const QString& tenant, CarParkBarrierTicket& p, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HospitalityVault>(db).settleCarParkBarrierExit(tenant, p, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"car_park_barrier_tickets_", "vehicle_plate_number", ""},
        {"car_park_barrier_tickets_", "ticket_mode", "hourly_visitor"},
        {"car_park_barrier_tickets_", "hours_parked", 3.5},
        {"car_park_barrier_tickets_", "hourly_rate", 100},
        {"car_park_barrier_tickets_", "lost_ticket_penalty_fee", 1000},
        {"car_park_barrier_tickets_", "season_pass_monthly_fee", 6500},
        {"car_park_barrier_tickets_", "status", "exited_paid"},
    };
    m.names = named(&carParkBarrierTicketFromJson, &carParkBarrierTicketToJson,
                    &HospitalityVault::getCarParkBarrierTickets, &carParkBilledHours, &carParkBarrierFee, kSettleExit);
    return m;
}

} // namespace zuvenika::test::conformance
