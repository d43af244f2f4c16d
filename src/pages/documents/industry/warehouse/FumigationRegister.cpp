/*
 * Records a pest treatment, issues its certificate and invoices it in one step. The form fills a
 * schedule through the bindings, the button's action hands it to issueCertificate, and the vault
 * call there stores the result or gives an error. On success the titles show the certificate and
 * invoice numbers and the documents page is refreshed.
 */
#include "pages/documents/industry/warehouse/FumigationRegister.h"

#include "core/Clock.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika {

namespace fumigation_register {

using Schedule = FumigationComplianceSchedule;
// Positions in kInputs, which the bindings use to find each input: Cycle is 3, the fourth entry.
// Reordering either list without the other would bind values to the wrong members.
enum Field { Premises, Batch, Fee, Cycle };

// Treated today, by the local calendar: the next treatment falls due a cycle on.
bool issueCertificate(RegisterDialog& d, Schedule& r, QString* posted, QString* error)
{
    FinancialDocument invoice;
    // The success title reads certificate_number from this same record, and no binding sets that
    // member.
    const bool stored = d.face<WarehouseVault>().issueFumigationCertificateAndInvoice(d.tenant(), r, Clock::today(), &invoice, error);
    *posted = invoice.doc_number;
    // Callers must go by this result and not by posted, which is written on refusal as well.
    return stored;
}

// clang-format off
constexpr RegisterAction kIssue = industry::primaryAction("  Issue Cert && Invoice");
// Premises are cleared after a write, but the batch is not marked so, which suits several
// certificates issued from one batch.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Premises / Restaurant / Warehouse", .stretch = 1,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Deltamethrin 2.5% SC \u00B7 Batch DM-884", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 500, .maximum = 5000000, .start = 18500},
    {.kind = FieldKind::Whole, .text = "Cycle", .minimum = 14, .maximum = 365, .start = 90, .suffix = "d cycle"},
    {.kind = FieldKind::Action, .action = &kIssue}};
constexpr RecordBinding<Schedule> kBindings[] = {
    {Premises, &Schedule::client_premises_name}, {Batch, &Schedule::chemical_active_agent_and_batch},
    {Fee, &Schedule::treatment_fee}, {Cycle, &Schedule::retreatment_interval_days},
    {RecordSource::Currency, &Schedule::currency}};
constexpr RecordColumn<Schedule> kColumns[] = {
    {{"Certificate #"}, {.member = &Schedule::certificate_number, .look = CellLook::Number}},
    {{"Client Premises & Chemical Batch", ColumnFit::Stretch}, {.text = [](const Schedule& r) {
         return r.client_premises_name + QStringLiteral(" (") + r.chemical_active_agent_and_batch + u')'; }}},
    {{"Contract Fee"}, {.text = [](const Schedule& r) { return industry::money(r.treatment_fee, r.currency, 2); }}},
    {{"Next Re-Treatment Due"}, {.member = &Schedule::next_due_date}},
    {{"Tax Invoice"}, {.text = &industry::documentCell<Schedule, &Schedule::last_invoice_doc_number>}}};
// With posted set, the detail line takes the string issueCertificate left in posted, the invoice
// number, where the title reads a member of the record.
constexpr RecordAction<Schedule> kActions[] = {{.button = &kIssue, .post = &issueCertificate,
    .refusedTitle = "Certificate Blocked",
    .doneTitle = {"Certificate Issued \u2014 %1", &Schedule::certificate_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The prepare hook is set up for Batch alone, the one input that brings a starting value as text.
constinit const industry::DialogSpec<Schedule> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs},
        .family = &FamilyRegistry::fumigationComplianceSchedules}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &WarehouseVault::getFumigationComplianceSchedules,
    .prepare = &industry::startingTexts<Batch>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace fumigation_register

const industry::DialogSpec<FumigationComplianceSchedule>& kFumigationRegister = fumigation_register::kSpec;

ZUVENIKA_REGISTER_RUN(kFumigationRegister);

} // namespace zuvenika
