#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kColocationDataCenterLeaseBilledSlaCompliant[] = "billed_sla_compliant";
inline constexpr char kColocationDataCenterLeaseBilledWithSlaCredit[] = "billed_with_sla_credit";

// A colocation month: the rack fee and the metered power (PUE at least 1) invoiced less the SLA
// credit (0 to 50 % of the gross) when the uptime fell short of the target; no gate.
#define ZUVENIKA_COLOCATION_DATA_CENTER_LEASE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, lease_number) \
    F(Text, enterprise_tenant_name) \
    F(Text, rack_cage_and_u_count, "Tier-3 Hall A · Rack R14 (42U)") \
    F(Number, monthly_rack_space_fee, 140000) \
    F(Number, metered_power_kw_draw, 6) \
    F(Number, rate_per_kw_month, 15000) \
    F(Number, pue_multiplier, 1.4) \
    F(Number, measured_uptime_percent, 99.98) \
    F(Number, sla_target_uptime_percent, 99.95) \
    F(Number, sla_breach_credit_percent, 10) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, kColocationDataCenterLeaseBilledSlaCompliant) /* or "billed_with_sla_credit" */
ZUVENIKA_INDUSTRY_RECORD(ColocationDataCenterLease, colocationDataCenterLeaseFromJson, colocationDataCenterLeaseToJson,
                         ZUVENIKA_COLOCATION_DATA_CENTER_LEASE, kColocationDataCenterLeases, colocationDataCenterLeases,
                         kColocationLeasePolicy);

} // namespace zuvenika
