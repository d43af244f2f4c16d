/*
 * Bills a month of rack space and metered power, less a credit when the measured uptime misses its
 * target. The helpers build on each other, from gross to credit to net, and the policy takes the
 * net as its charge. One breach test decides both the credit and the stored status, so the two
 * agree.
 */
#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/EnergyOperations.h"

namespace zuvenika {

using Colo = ColocationDataCenterLease;
namespace {
// Power is scaled by the PUE, which counts as at least 1, so a blank or low entry can't bill less
// than the metered draw. A rack fee of 100,000 with 10 kW × 1.5 × 8,000 gives 220,000.
double coloGross(const Colo& r)
{
    return std::max(r.monthly_rack_space_fee, 0.0)
        + std::max(r.metered_power_kw_draw, 0.0) * std::max(r.pue_multiplier, 1.0) * std::max(r.rate_per_kw_month, 0.0);
}
// A shortfall of up to 0.00001 percentage points still meets the target.
bool coloBreached(const Colo& r)
{
    return r.measured_uptime_percent + 0.00001 < r.sla_target_uptime_percent;
}
// The credit is a share of the whole gross, power included, held between 0 and 50 percent. On
// 220,000 a 10 percent credit is 22,000, and an entry of 80 percent counts as 50.
double coloCredit(const Colo& r)
{
    return coloBreached(r) ? coloGross(r) * std::clamp(r.sla_breach_credit_percent, 0.0, 50.0) / 100 : 0;
}
// One charge with quantity 1, matching the policy's single line, so the credit is netted off
// rather than listed: 220,000 less 22,000 bills 198,000.
Charges coloNet(const Colo& r)
{
    return {{{1, std::max(coloGross(r) - coloCredit(r), 0.0)}}};
}
const char* coloStatus(const Colo& r)
{
    return coloBreached(r) ? kColocationDataCenterLeaseBilledWithSlaCredit
                           : kColocationDataCenterLeaseBilledSlaCompliant;
}
} // namespace
ZUVENIKA_INDUSTRY_UNGATED(EnergyVault::getColocationDataCenterLeases, EnergyVault::sharedColocationDataCenterLeases,
                          EnergyVault::billColocationRackAndSlaUptime, kColocationLeasePolicy);
const Policy<Colo> industry::kColocationLeasePolicy{
    .party = &Colo::enterprise_tenant_name, .document = &Colo::invoice_doc_number,
    .notes = {"Data Center Colocation %1 (%2 · %3 kW × PUE %4 · Uptime %5% · SLA Credit %6)",
              {&Colo::lease_number, &Colo::rack_cage_and_u_count, {&Colo::metered_power_kw_draw, 1},
               {&Colo::pue_multiplier, 2}, {&Colo::measured_uptime_percent, 2}, Arg<Colo>::reckoned(coloCredit, 0)}},
    .lines = {{{"%1 — Rack Colocation & Metered PUE Power (Net of SLA Credit)", {&Colo::lease_number}}, "mo"}},
    .summary = {"Billed %1 (Uptime %2% · Net %3)",
                {&Colo::lease_number, {&Colo::measured_uptime_percent, 2}, Arg<Colo>::amount(0)}},
    .firstCheck = "Enter enterprise colocation tenant and valid rack/power tariff.",
    .failure = "Failed to issue data center colocation invoice.", .auditType = "datacenter_coloc_billed",
    .charges = coloNet, .statusOf = coloStatus};

} // namespace zuvenika
