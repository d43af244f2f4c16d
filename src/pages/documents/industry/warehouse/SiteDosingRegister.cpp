/*
 * Logs a site visit and invoices it if the safety gate lets it through. The form supplies the
 * client, the supervisor's sign-off, the retainer and the dosing verdict; the gated vault call
 * either posts the invoice or refuses. A posted visit refreshes the documents page behind the
 * dialog.
 */
#include "pages/documents/industry/warehouse/SiteDosingRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika {

namespace site_dosing {

using Visit = SiteMaintenanceDosingContract;
// SignOff here is the supervisor's text, input 1. The input whose kind is FieldKind::SignOff is
// the dosing verdict, Safe, input 3. Mixing the two up would bind the wrong member.
enum Field { Client, SignOff, Retainer, Safe };

// clang-format off
// The dosing materials and the scope are the visit's own 12,000 and label.
constexpr RegisterAction kLog = industry::primaryAction("  Log Dosing && Invoice");
// The first answer lets the visit pass and the second blocks it; the choice feeds
// chlorine_or_pesticide_safe_passed, so keep texts and order together.
constexpr RegisterChoice kSafe[] = {{"Dosing Safe Passed \u2713"}, {"Unsafe pH/Chlorine (Block)"}};
constexpr RegisterField kInputs[] = {
    {.text = "Client Estate / Hotel Name", .stretch = 2, .clearedAfterWrite = true},
    // The gate reads it: empty until the supervisor signs, a sample sign-off its hint.
    {.text = "Supervisor Mary Atieno \u00B7 NEMA-Site-OK", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Retainer ", .minimum = 1000, .maximum = 5000000, .start = 45000},
    {.kind = FieldKind::SignOff, .choices = kSafe}, {.kind = FieldKind::Action, .action = &kLog}};
constexpr RecordBinding<Visit> kBindings[] = {
    {Client, &Visit::client_estate_or_hotel}, {SignOff, &Visit::supervisor_site_sign_off},
    {Retainer, &Visit::monthly_retainer_fee}, {Safe, &Visit::chlorine_or_pesticide_safe_passed},
    {RecordSource::Currency, &Visit::currency}};
// The bill is worked out under kSiteDosingPolicy and is not simply the retainer typed in the form.
// The sign-off cell is given the same gate check that other registers use for their references.
constexpr RecordColumn<Visit> kColumns[] = {
    {{"Service #"}, {.member = &Visit::service_log_number, .look = CellLook::Number}},
    {{"Client Estate & Scope", ColumnFit::Stretch},
     {.member = &Visit::client_estate_or_hotel, .joined = &Visit::service_scope_label}},
    {{"Supervisor Sign-Off"},
     {.text = &industry::referenceCell<Visit, &Visit::supervisor_site_sign_off, &industry::passesGate>}},
    {{"Total Monthly Bill"}, {.text = &industry::amountCell<Visit, industry::kSiteDosingPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Visit, &Visit::invoice_doc_number>}}};
// One title for every refusal, the entry's own check included.
constexpr RecordAction<Visit> kActions[] = {{.button = &kLog,
    .post = &industry::gatedPost<&WarehouseVault::logMaintenanceDosingAndInvoice>,
    .refusedTitle = "Site Dosing Safety Gate Blocked",
    .doneTitle = {"Site Serviced \u2014 %1", &Visit::service_log_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// No prepare hook is needed, since both text inputs carry their hints in the table. Rows come
// through the shared accessor, where the fumigation and guard registers set records.
constinit const industry::DialogSpec<Visit> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::siteMaintenanceDosingLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &WarehouseVault::sharedSiteMaintenanceDosingLogs},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace site_dosing

const industry::DialogSpec<SiteMaintenanceDosingContract>& kSiteDosingRegister = site_dosing::kSpec;

ZUVENIKA_REGISTER_RUN(kSiteDosingRegister);

} // namespace zuvenika
