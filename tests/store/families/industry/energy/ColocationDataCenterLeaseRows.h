/*
 * Lays out the colocation lease for the conformance tables: the call that bills it, the defaults
 * of its columns, and the names that must exist. Billing goes through industryFamily with the
 * lease's policy, and the same operation is named again through a typed constant. Unlike records
 * that state a booked total beside their defaults, this one gives only the inputs, so a change to
 * a fee or rate has no total to update here.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillColocation)(const QString&, ColocationDataCenterLease&, FinancialDocument*,
                                                    QString*) = &EnergyVault::billColocationRackAndSlaUptime;

// Being inline, the function can be defined in a header that several sources include without
// clashing at link time. The same holds for the constant above.
inline MemberRows colocationDataCenterLeaseRows()
{
    MemberRows m;
    // This operation takes no bool between the record and the document, unlike most that are
    // handed to industryFamily. The helper is still given its address directly, so the signature
    // must stay one that it accepts.
    m.families = {
        {"colocation_datacenter_leases_",
         industryFamily(industry::kColocationLeasePolicy, &EnergyVault::billColocationRackAndSlaUptime)},
    };
    // The defaults describe a lease that meets its target: 99.98 measured against 99.95 is 0.03
    // points above, in line with the compliant status. Lowering the measured figure below the
    // target would leave the status row at odds with it. The 1.4 multiplier and both uptime
    // figures are fractional and need a column that keeps decimals.
    m.outsideDefaults = {
        {"colocation_datacenter_leases_", "rack_cage_and_u_count", "Tier-3 Hall A · Rack R14 (42U)"},
        {"colocation_datacenter_leases_", "monthly_rack_space_fee", 140000},
        {"colocation_datacenter_leases_", "metered_power_kw_draw", 6},
        {"colocation_datacenter_leases_", "rate_per_kw_month", 15000},
        {"colocation_datacenter_leases_", "pue_multiplier", 1.4},
        {"colocation_datacenter_leases_", "measured_uptime_percent", 99.98},
        {"colocation_datacenter_leases_", "sla_target_uptime_percent", 99.95},
        {"colocation_datacenter_leases_", "sla_breach_credit_percent", 10},
        {"colocation_datacenter_leases_", "status", "billed_sla_compliant"},
    };
    // Neither passesGate nor referenceSample is listed for this record, so no overload has to be
    // selected by a cast. Members are given by bare address, so removing or renaming one stops the
    // build here.
    m.names = named(&ColocationDataCenterLease::id, &ColocationDataCenterLease::tenant_id,
                    &ColocationDataCenterLease::lease_number, &ColocationDataCenterLease::enterprise_tenant_name,
                    &ColocationDataCenterLease::rack_cage_and_u_count,
                    &ColocationDataCenterLease::monthly_rack_space_fee,
                    &ColocationDataCenterLease::metered_power_kw_draw, &ColocationDataCenterLease::rate_per_kw_month,
                    &ColocationDataCenterLease::pue_multiplier, &ColocationDataCenterLease::measured_uptime_percent,
                    &ColocationDataCenterLease::sla_target_uptime_percent,
                    &ColocationDataCenterLease::sla_breach_credit_percent,
                    &ColocationDataCenterLease::invoice_doc_number, &ColocationDataCenterLease::status,
                    &ColocationDataCenterLease::currency, &ColocationDataCenterLease::created_at,
                    &colocationDataCenterLeaseFromJson, &colocationDataCenterLeaseToJson,
                    &EnergyVault::getColocationDataCenterLeases, kBillColocation);
    return m;
}

} // namespace zuvenika::test::conformance
