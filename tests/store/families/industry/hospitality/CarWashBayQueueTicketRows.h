#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kIntake)(const QString&, CarWashBayQueueTicket&,
                                            QString*) = &HospitalityVault::intakeCarWashBayTicket;
inline bool (VaultDatabase::*const kWashCheckout)(const QString&, const QString&, const QString&, FinancialDocument*,
                                                  ExpenseBill*, QString*) = &HospitalityVault::completeCarWashBayCheckout;

inline MemberRows carWashBayQueueTicketRows()
{
    MemberRows m;
    m.families = {
        {"car_wash_bay_tickets_",
         industryFamilyWithoutDocument(industry::kCarWashPolicy,
                                       [](VaultDatabase& db, const QString& tenant, CarWashBayQueueTicket& w,
                                          QString* error) {
                                           if (w.package_price == 0 && !w.vehicle_plate_number.isEmpty())
                                               w.package_price = 1500;
                                           return faceOf<HospitalityVault>(db).intakeCarWashBayTicket(tenant, w, error);
                                       })},
    };
    m.names = named(&carWashBayQueueTicketFromJson, &carWashBayQueueTicketToJson, kIntake, kWashCheckout);
    return m;
}

} // namespace zuvenika::test::conformance
