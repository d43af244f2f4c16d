#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kGateOut)(const QString&, ContainerDepotDemurrageStay&, bool, const QString&,
                                             FinancialDocument*, QString*) = &TransportVault::releaseContainerAndBillDemurrage;

inline MemberRows containerDepotDemurrageStayRows()
{
    MemberRows m;
    m.families = {
        {"container_depot_demurrage_",
         industryFamily(industry::kContainerDepotPolicy, &TransportVault::releaseContainerAndBillDemurrage)},
    };
    m.outsideDefaults = {
        {"container_depot_demurrage_", "consignee_or_clearing_agent", ""},
        {"container_depot_demurrage_", "container_number_and_size", QString::fromUtf8("MSCU-482910-4 · 40ft HC")},
        {"container_depot_demurrage_", "free_storage_days_allowed", 4},
        {"container_depot_demurrage_", "total_days_in_yard", 9},
        {"container_depot_demurrage_", "daily_demurrage_rate", 8500},
        {"container_depot_demurrage_", "reefer_plugin_daily_fee", 0},
        {"container_depot_demurrage_", "handling_lift_on_off_fee", 12000},
        {"container_depot_demurrage_", "customs_release_order_ref", ""},
        {"container_depot_demurrage_", "status", "gated_out_cleared"},
    };
    m.names = named(&containerDepotDemurrageStayFromJson, &containerDepotDemurrageStayToJson,
                    &TransportVault::getContainerDepotDemurrageStays, &containerChargeableDays,
                    &containerGateOutAmount, kGateOut);
    return m;
}

} // namespace zuvenika::test::conformance
