/*
 * Bills a month of rack space and metered power to a colocation tenant and shows the credit due
 * when uptime misses the SLA target. The inputs fill a ColocationDataCenterLease, and bill passes
 * it to EnergyVault and returns the invoice number. For the list, uptimeAndCredit builds on
 * breached, credit and gross. Those helpers serve that one column: the net amount comes from
 * kColocationLeasePolicy, so a change in pricing must be made to agree in both.
 */
#include "pages/documents/industry/energy/ColocationLeaseRegister.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <algorithm>

namespace zuvenika {

namespace colocation_leases {

using Lease = ColocationDataCenterLease;
enum Field { Tenant, Power, Uptime };

// The month before any credit. With the lease's own rates and 6 kW, 140,000 + 6 x 1.4 x 15,000
// gives 266,000. A PUE below 1 counts as 1, so power is never priced below the metered draw, and
// negative fees, draws or rates count as zero.
double gross(const Lease& r)
{
    return std::max(r.monthly_rack_space_fee, 0.0)
        + std::max(r.metered_power_kw_draw, 0.0) * std::max(r.pue_multiplier, 1.0) * std::max(r.rate_per_kw_month, 0.0);
}

// An uptime short of the target by no more than 0.00001 points still meets it.
bool breached(const Lease& r)
{
    return r.measured_uptime_percent + 0.00001 < r.sla_target_uptime_percent;
}

// The credit is a share of the whole gross, rack fee included, and is held between 0 and 50 %. At
// 99.90 % against a target of 99.95 %, a 10 % credit on 266,000 is 26,600; a month that meets the
// target earns 0.
double credit(const Lease& r)
{
    return breached(r) ? gross(r) * std::clamp(r.sla_breach_credit_percent, 0.0, 50.0) / 100 : 0;
}

QString uptimeAndCredit(const Lease& r)
{
    const QString standing = breached(r)
        ? QStringLiteral("-") + moneyText(credit(r), {.decimals = 0}) + QStringLiteral(" SLA Cr")
        : QStringLiteral("SLA OK");
    return industry::fixed(r.measured_uptime_percent, 2) + QStringLiteral("% (") + standing + u')';
}

// The colocation month has no gate to switch on.
bool bill(RegisterDialog& d, Lease& r, QString* posted, QString* error)
{
    // The vault fills this document, and its number is copied to posted even when the call fails,
    // so the returned bool decides.
    FinancialDocument invoice;
    const bool stored = d.face<EnergyVault>().billColocationRackAndSlaUptime(d.tenant(), r, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
// The rack fee, the rate per kW-month, the PUE, the SLA target and its credit and the rack are the
// lease's own 140,000, 15,000, 1.4, 99.95 %, 10 % and label; the uptime prices, it gates nothing.
constexpr RegisterAction kBill = industry::primaryAction("  Bill Rack && SLA Uptime");
// The starting uptime of 99.98 % lies above the lease's own 99.95 % target, so an untouched form
// earns no credit.
constexpr RegisterField kInputs[] = {
    {.text = "Enterprise Colocation Tenant", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Power", .minimum = 0.5, .maximum = 500, .start = 6, .suffix = " kW"},
    {.kind = FieldKind::Number, .text = "Uptime", .minimum = 90, .maximum = 100, .start = 99.98, .suffix = "% up"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Lease> kBindings[] = {
    {Tenant, &Lease::enterprise_tenant_name}, {Power, &Lease::metered_power_kw_draw},
    {Uptime, &Lease::measured_uptime_percent}, {RecordSource::Currency, &Lease::currency}};
constexpr RecordColumn<Lease> kColumns[] = {
    {{"Lease #"}, {.member = &Lease::lease_number, .look = CellLook::Number}},
    {{"Enterprise Tenant & Rack", ColumnFit::Stretch},
     {.member = &Lease::enterprise_tenant_name, .joined = &Lease::rack_cage_and_u_count}},
    {{"Uptime & SLA Credit"}, {.text = &uptimeAndCredit}},
    {{"Net Invoice"}, {.text = &industry::amountCell<Lease, industry::kColocationLeasePolicy>}},
    {{"Doc #"}, {.text = &industry::documentCell<Lease, &Lease::invoice_doc_number>}}};
constexpr RecordAction<Lease> kActions[] = {{.button = &kBill, .post = &bill,
    .refusedTitle = "Colocation Blocked", .doneTitle = {"Rack Lease Billed \u2014 %1", &Lease::lease_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The vault's shared accessor goes into .shared here, not into .records.
constinit const industry::DialogSpec<Lease> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::colocationDataCenterLeases}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &EnergyVault::sharedColocationDataCenterLeases},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace colocation_leases

const industry::DialogSpec<ColocationDataCenterLease>& kColocationLeaseRegister = colocation_leases::kSpec;

ZUVENIKA_REGISTER_RUN(kColocationLeaseRegister);

} // namespace zuvenika
