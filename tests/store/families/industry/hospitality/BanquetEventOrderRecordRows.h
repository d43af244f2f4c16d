#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBookBanquet)(const QString&, BanquetEventOrderRecord&, const QString&, FinancialDocument*,
                                                 QString*) = &HospitalityVault::bookBanquetEventOrder;
inline bool (VaultDatabase::*const kSettleBanquet)(const QString&, const QString&, const QString&,
                                                   QString*) = &HospitalityVault::settleBanquetEventBalance;

inline MemberRows banquetEventOrderRecordRows()
{
    MemberRows m;
    m.families = {
        {"banquet_event_orders_",
         industryFamilyCalling(industry::kBanquetOrderPolicy,
                               [](VaultDatabase& db, const QString& tenant, BanquetEventOrderRecord& o, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (o.deposit_paid == 0 && !o.client_or_org_name.isEmpty())
                                       o.deposit_paid = 50000;
                                   return faceOf<HospitalityVault>(db).bookBanquetEventOrder(tenant, o, "Cash", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"banquet_event_orders_", "hall_or_venue_name", "Grand Ballroom"},
        {"banquet_event_orders_", "pax_headcount", 100},
        {"banquet_event_orders_", "rate_per_plate_or_pax", 1800},
        {"banquet_event_orders_", "status", "booked"},
    };
    m.names = named(&banquetEventOrderRecordFromJson, &banquetEventOrderRecordToJson,
                    &HospitalityVault::getBanquetEventOrders, &banquetEventTotal, kBookBanquet, kSettleBanquet);
    return m;
}

} // namespace zuvenika::test::conformance
