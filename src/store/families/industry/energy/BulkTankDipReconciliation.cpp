// Bulk tank dip reconciliation: every dip of a named tank is kept, a shortage beyond the tolerance
// audited as a warning. Nothing is posted and nothing is refused for its litres.
#include "store/families/industry/energy/BulkTankDipReconciliation.h"
#include "store/families/industry/energy/EnergyOperations.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

using Dip = BulkTankDipReconciliation;

ZUVENIKA_RECORD_DEFINE(BulkTankDipReconciliation, ZUVENIKA_BULK_TANK_DIP_RECONCILIATION);

// An opening dip of 10,000 L with 5,000 L delivered and 6,000 L metered out gives 9,000 L. Where
// more was metered than the tank could have held, the result is 0, and any closing dip then counts
// as a gain.
double tankDipExpectedLiters(const Dip& d)
{
    return std::max(d.opening_dip_liters + d.deliveries_added_liters - d.metered_dispensed_liters, 0.0);
}

// With 9,000 L expected and a tolerance of 15, a closing dip of 8,980 is a shortage of 20 and
// true, while 8,990 is within bounds. The added millionth keeps floating-point noise from flagging
// a shortage of exactly the tolerance.
bool tankDipShrinkage(const Dip& d)
{
    return d.closing_physical_dip_liters - tankDipExpectedLiters(d) < -(1e-6 + std::abs(d.allowed_tolerance_liters));
}

// Only the tank's name is required. The creation time is pointed at recorded_at, the field this
// record has for it. The variance in the summary keeps its sign, negative for a shortage, and the
// severity comes from tankDipShrinkage, so the audit follows the shared test.
const FamilySpec<Dip> kBulkTankDipLogs{
    .family = FamilyRegistry::bulkTankDipLogs, .created = &Dip::recorded_at,
    .require = {{.texts = {&Dip::tank_name}, .message = "Enter fuel, LPG, or borehole water tank identifier."}},
    .audit = {.type = "bulk_tank_dip_reconciliation",
              .summary = [](const Dip& d) {
                  const double expected = tankDipExpectedLiters(d);
                  return QStringLiteral("Tank Dip %1 (%2): Expected %3 L vs Physical %4 L (Var %5 L)")
                      .arg(d.dip_number, d.tank_name, fixed(expected, 1), fixed(d.closing_physical_dip_liters, 1),
                           fixed(d.closing_physical_dip_liters - expected, 1));
              },
              .severityOf = [](const Dip& d) { return tankDipShrinkage(d) ? "warning" : "info"; }},
    .operatorName = &Dip::inspector_name};
const Policy<Dip> industry::kTankDipPolicy{.spec = kBulkTankDipLogs, .party = &Dip::tank_name};
ZUVENIKA_FAMILY_GET(EnergyVault::getBulkTankDipLogs, kBulkTankDipLogs);

// The empty last argument means no extra check and no step: a shortage changes the audit severity
// but never stops the dip from being kept.
bool EnergyVault::recordBulkTankDipReconciliation(const QString& tenantId, Dip& record, QString* error)
{
    return FamilyList<Dip>::create(core(), kBulkTankDipLogs, tenantId, record, error, {});
}

} // namespace zuvenika
