#include "pages/documents/industry/ContractorQuarryColoDosingRegisters.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace {

// What the record's invoice asks, reckoned as the family reckoned it when it issued the invoice.
template <typename R, const industry::Policy<R>& policy>
QString contractorQuarryColoDosingAmount(const R& r)
{
    return industry::money(industry::amountOf(policy, r), r.currency);
}

} // namespace

namespace building_ipcs {

using Ipc = BuildingContractorIpcCert;
enum Field { Employer, Surveyor, Works, Variations };
enum Column { Number, Parties, Net, Retention, Status, Release };

double gross(const Ipc& r)
{
    return std::max(r.boq_works_valuation, 0.0) + std::max(r.approved_variation_orders, 0.0);
}

// The retention as the certificate holds it, never below nothing nor above a quarter of the works.
double retention(const Ipc& r)
{
    return gross(r) * std::clamp(r.retention_percent, 0.0, 25.0) / 100;
}

bool released(const Ipc& r)
{
    return r.status == QLatin1String("retention_released");
}

bool held(const Ipc& r)
{
    return !released(r);
}

// The row's copy of the certificate carries the completion certificate typed into the prompt in
// its release document member until the store, which looks the certificate up by its id, writes
// the real one; the copy itself is never stored.
bool release(RegisterDialog& d, Ipc& r, QString* posted, QString* error)
{
    FinancialDocument invoice;
    const bool stored = d.store().releaseDlpRetentionAndBill(d.tenant(), r.id, r.retention_release_invoice_doc,
                                                             &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Net IPC");
constexpr RegisterAction kRelease{.text = "Release DLP Ret", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Employer / Project Developer", .stretch = 1, .clearedAfterWrite = true},
    // The gate reads it: empty until the surveyor signs, the sample only its hint.
    {.text = "QS Daniel Kiprono \u00B7 BORAQS-1042"},
    {.kind = FieldKind::Number, .text = "BOQ: ", .minimum = 10000, .maximum = 900000000, .start = 2400000},
    {.kind = FieldKind::Number, .text = "VO: ", .maximum = 500000000, .start = 200000},
    {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Ipc> kBindings[] = {
    {Employer, &Ipc::client_employer_name}, {Surveyor, &Ipc::qs_certifier_name_and_reg},
    {Works, &Ipc::boq_works_valuation}, {Variations, &Ipc::approved_variation_orders},
    {RecordSource::Currency, &Ipc::currency}};
constexpr RegisterField kReleaseFields[] = {{.label = "Completion certificate ref:"}};
// Wide enough that a certificate reference shows whole as it is typed.
constexpr RegisterSheet kReleaseSheet{.minWidth = 420,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kReleaseFields}, .evidence = true};
constexpr RecordBinding<Ipc> kReleaseBindings[] = {{0, &Ipc::retention_release_invoice_doc}};
constexpr RecordColumn<Ipc> kColumns[] = {
    {{"IPC #"}, {.member = &Ipc::ipc_number, .look = CellLook::Number}},
    {{"Employer & QS Certifier", ColumnFit::Stretch},
     {.member = &Ipc::client_employer_name, .joined = &Ipc::qs_certifier_name_and_reg}},
    {{"Net IPC Billed"}, {.text = &contractorQuarryColoDosingAmount<Ipc, industry::kBuildingIpcPolicy>}},
    // The header names the usual tenth whatever the certificate holds.
    {{"10% Retention"}, {.text = [](const Ipc& r) { return industry::money(retention(r), r.currency); }}},
    {{"Status"}, {.text = [](const Ipc& r) {
         return released(r) ? QStringLiteral("\u2713 Released") : QStringLiteral("Held (DLP)"); }}},
    {{"DLP Release"}, {.text = [](const Ipc& r) {
         return released(r) ? industry::documentMark(r.retention_release_invoice_doc) : QString(); }}}};
// A release refused (one made elsewhere since the fill) leaves the row as it was, its button kept.
constexpr RecordAction<Ipc> kActions[] = {
    {.button = &kCertify, .post = &industry::gatedPost<&VaultDatabase::certifyAndInvoiceBuildingIpc>,
     .refusedTitle = "QS IPC Blocked", .doneTitle = {"IPC Certified \u2014 %1", &Ipc::ipc_number},
     .doneDetail = {.format = "Net Invoice %1", .posted = true}, .pageChanges = true},
    {.button = &kRelease, .column = Release, .offered = &held, .keepRows = true, .sheet = &kReleaseSheet,
     .sheetForm = kReleaseBindings, .post = &release, .refusedTitle = "DLP Release Blocked",
     .doneTitle = {"DLP Retention Released"}, .doneDetail = {.format = "Retention Invoice %1", .posted = true},
     .pageChanges = true}};

const industry::DialogSpec<Ipc> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::buildingContractorIpcs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedBuildingContractorIpcs},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace building_ipcs

namespace quarry_dispatches {

using Ticket = QuarryAggregateDispatchTicket;
enum Field { Contractor, Weighbridge, Gross, Tare };

double netTonnes(const Ticket& r)
{
    return std::max(r.gross_truck_tonnes - std::max(r.tare_truck_tonnes, 0.0), 0.0);
}

// clang-format off
// The rate, the royalty cess and the grade and truck are the ticket's own 1,850, 150 and label.
constexpr RegisterAction kWeigh = industry::primaryAction("  Weigh && Invoice Dispatch");
constexpr RegisterField kInputs[] = {
    {.text = "Road / Building Contractor Client", .stretch = 1, .clearedAfterWrite = true},
    // The gate reads it: empty until the calibration certificate is typed, the sample its hint.
    {.text = "WM-CAL-2026-884"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 200, .start = 32, .suffix = " t gross"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 100, .start = 12, .suffix = " t tare"},
    {.kind = FieldKind::Action, .action = &kWeigh}};
constexpr RecordBinding<Ticket> kBindings[] = {
    {Contractor, &Ticket::contractor_client_name}, {Weighbridge, &Ticket::weighbridge_cert_ref},
    {Gross, &Ticket::gross_truck_tonnes}, {Tare, &Ticket::tare_truck_tonnes},
    {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number, .look = CellLook::Number}},
    {{"Contractor & Tipper", ColumnFit::Stretch},
     {.member = &Ticket::contractor_client_name, .joined = &Ticket::aggregate_grade_and_truck}},
    {{"Net Tonnes"}, {.text = [](const Ticket& r) { return industry::fixed(netTonnes(r), 1) + QStringLiteral(" t"); }}},
    {{"Total (incl. Cess)"}, {.text = &contractorQuarryColoDosingAmount<Ticket, industry::kQuarryDispatchPolicy>}},
    {{"Invoice"}, {.text = &industry::documentCell<Ticket, &Ticket::invoice_doc_number>}}};
constexpr RecordAction<Ticket> kActions[] = {{.button = &kWeigh,
    .post = &industry::gatedPost<&VaultDatabase::weighAndInvoiceQuarryDispatch>,
    .refusedTitle = "Quarry Dispatch Blocked", .doneTitle = {"Quarry Tipper Dispatched \u2014 %1", &Ticket::ticket_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::quarryDispatchTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedQuarryDispatchTickets},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace quarry_dispatches

namespace colocation_leases {

using Lease = ColocationDataCenterLease;
enum Field { Tenant, Power, Uptime };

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
    FinancialDocument invoice;
    const bool stored = d.store().billColocationRackAndSlaUptime(d.tenant(), r, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
// The rack fee, the rate per kW-month, the PUE, the SLA target and its credit and the rack are the
// lease's own 140,000, 15,000, 1.4, 99.95 %, 10 % and label; the uptime prices, it gates nothing.
constexpr RegisterAction kBill = industry::primaryAction("  Bill Rack && SLA Uptime");
constexpr RegisterField kInputs[] = {
    {.text = "Enterprise Colocation Tenant", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 500, .start = 6, .suffix = " kW"},
    {.kind = FieldKind::Number, .minimum = 90, .maximum = 100, .start = 99.98, .suffix = "% up"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Lease> kBindings[] = {
    {Tenant, &Lease::enterprise_tenant_name}, {Power, &Lease::metered_power_kw_draw},
    {Uptime, &Lease::measured_uptime_percent}, {RecordSource::Currency, &Lease::currency}};
constexpr RecordColumn<Lease> kColumns[] = {
    {{"Lease #"}, {.member = &Lease::lease_number, .look = CellLook::Number}},
    {{"Enterprise Tenant & Rack", ColumnFit::Stretch},
     {.member = &Lease::enterprise_tenant_name, .joined = &Lease::rack_cage_and_u_count}},
    {{"Uptime & SLA Credit"}, {.text = &uptimeAndCredit}},
    {{"Net Invoice"}, {.text = &contractorQuarryColoDosingAmount<Lease, industry::kColocationLeasePolicy>}},
    {{"Doc #"}, {.text = &industry::documentCell<Lease, &Lease::invoice_doc_number>}}};
constexpr RecordAction<Lease> kActions[] = {{.button = &kBill, .post = &bill,
    .refusedTitle = "Colocation Blocked", .doneTitle = {"Rack Lease Billed \u2014 %1", &Lease::lease_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Lease> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::colocationDataCenterLeases}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedColocationDataCenterLeases},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace colocation_leases

namespace site_dosing {

using Visit = SiteMaintenanceDosingContract;
enum Field { Client, SignOff, Retainer, Safe };

// clang-format off
// The dosing materials and the scope are the visit's own 12,000 and label.
constexpr RegisterAction kLog = industry::primaryAction("  Log Dosing && Invoice");
constexpr RegisterChoice kSafe[] = {{"Dosing Safe Passed \u2713"}, {"Unsafe pH/Chlorine (Block)"}};
constexpr RegisterField kInputs[] = {
    {.text = "Client Estate / Hotel Name", .stretch = 2, .clearedAfterWrite = true},
    // The gate reads it: empty until the supervisor signs, a sample sign-off its hint.
    {.text = "Supervisor Mary Atieno \u00B7 NEMA-Site-OK", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Ret ", .minimum = 1000, .maximum = 5000000, .start = 45000},
    {.kind = FieldKind::SignOff, .choices = kSafe}, {.kind = FieldKind::Action, .action = &kLog}};
constexpr RecordBinding<Visit> kBindings[] = {
    {Client, &Visit::client_estate_or_hotel}, {SignOff, &Visit::supervisor_site_sign_off},
    {Retainer, &Visit::monthly_retainer_fee}, {Safe, &Visit::chlorine_or_pesticide_safe_passed},
    {RecordSource::Currency, &Visit::currency}};
constexpr RecordColumn<Visit> kColumns[] = {
    {{"Service #"}, {.member = &Visit::service_log_number, .look = CellLook::Number}},
    {{"Client Estate & Scope", ColumnFit::Stretch},
     {.member = &Visit::client_estate_or_hotel, .joined = &Visit::service_scope_label}},
    {{"Supervisor Sign-Off"},
     {.text = &industry::referenceCell<Visit, &Visit::supervisor_site_sign_off, &industry::passesGate>}},
    {{"Total Monthly Bill"}, {.text = &contractorQuarryColoDosingAmount<Visit, industry::kSiteDosingPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Visit, &Visit::invoice_doc_number>}}};
// One title for every refusal, the entry's own check included.
constexpr RecordAction<Visit> kActions[] = {{.button = &kLog,
    .post = &industry::gatedPost<&VaultDatabase::logMaintenanceDosingAndInvoice>,
    .refusedTitle = "Site Dosing Safety Gate Blocked",
    .doneTitle = {"Site Serviced \u2014 %1", &Visit::service_log_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Visit> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::siteMaintenanceDosingLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedSiteMaintenanceDosingLogs},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace site_dosing

const industry::DialogSpec<BuildingContractorIpcCert>& kBuildingIpcRegister = building_ipcs::kSpec;
const industry::DialogSpec<QuarryAggregateDispatchTicket>& kQuarryDispatchRegister = quarry_dispatches::kSpec;
const industry::DialogSpec<ColocationDataCenterLease>& kColocationLeaseRegister = colocation_leases::kSpec;
const industry::DialogSpec<SiteMaintenanceDosingContract>& kSiteDosingRegister = site_dosing::kSpec;

} // namespace zuvenika
