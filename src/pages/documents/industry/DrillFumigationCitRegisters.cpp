/*
 * Defines three invoicing desks, for borehole jobs, fumigation certificates and sealed cash bags,
 * as constant tables that a shared dialog reads. In each desk the entry fields are tied by
 * position to members of a record, an action hands that record to the store, and the columns show
 * the stored records again. Borehole and fumigation entries are invoiced in the same step that
 * writes them. A cash bag takes two: dispatch stores the manifest, and a later count on its row
 * verifies and bills it. The store gives the invoice, and its number travels back through the
 * posted text into the closing message.
 */
#include "pages/documents/industry/DrillFumigationCitRegisters.h"

#include "core/Clock.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace borehole_register {

using Job = BoreholeDrillingDepthJob;
// Positions in kInputs, so the names must stay in the order of the fields there. Inserting a field
// without a name here would bind the later members to the wrong entries.
enum Field { Site, Depth, Rate, Casing };

// Billed at once: the job is kept completed with its invoice. The casing rate and the test-pumping
// fee are the record's own, the permit the one the site was surveyed under.
bool billJob(RegisterDialog& d, Job& r, QString* posted, QString* error)
{
    // Filled by the store; its number is what the "Invoice %1" message shows.
    FinancialDocument invoice;
    // The literal true asks for the billing half of this open-or-bill call.
    const bool stored = d.store().openOrBillBoreholeDrillingJob(d.tenant(), r, true, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// Reckoned from what the job holds, a negative figure counting as nothing.
QString contractValue(const Job& r)
{
    // Each factor is floored before multiplying, so two negatives can't make a positive: -10 m at
    // -500 counts as 0, not 5,000. With the starting entries the drilling part is 180 x 6,500 =
    // 1,170,000, to which 140 m at the record's casing rate and the fee are added.
    const double value = std::max(r.drilled_depth_meters, 0.0) * std::max(r.rate_per_drilled_meter, 0.0)
        + std::max(r.casing_installed_meters, 0.0) * std::max(r.rate_per_casing_meter, 0.0)
        + std::max(r.test_pumping_and_hydro_fee, 0.0);
    return industry::money(value, r.currency, 2);
}

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Certify Depth && Invoice");
// Only the site name empties after a write; depth, rate and casing are not marked for clearing.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client / Borehole Site Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 1000, .start = 180, .suffix = "m drilled"},
    {.kind = FieldKind::Number, .text = "Drill/m: ", .minimum = 100, .maximum = 100000, .start = 6500},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 1000, .start = 140, .suffix = "m casing"},
    {.kind = FieldKind::Action, .action = &kBill}};
// The casing rate and the pumping fee have no binding because no field asks for them, yet both
// enter the contract value. The currency comes from a record source, not from an entry.
constexpr RecordBinding<Job> kBindings[] = {
    {Site, &Job::client_site_name}, {Depth, &Job::drilled_depth_meters}, {Rate, &Job::rate_per_drilled_meter},
    {Casing, &Job::casing_installed_meters}, {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::job_number, .look = CellLook::Number}},
    {{"Client Site & Permit", ColumnFit::Stretch}, {.text = [](const Job& r) {
         return r.client_site_name + QStringLiteral(" (") + r.survey_permit_ref + u')'; }}},
    {{"Depth & Casing"}, {.text = [](const Job& r) {
         // One decimal for both lengths, so 180 and 140 read "180.0m drilled / 140.0m cased".
         return QStringLiteral("%1m drilled / %2m cased").arg(r.drilled_depth_meters, 0, 'f', 1)
             .arg(r.casing_installed_meters, 0, 'f', 1); }}},
    {{"Total Contract Value"}, {.text = &contractValue}},
    {{"Tax Invoice"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};
constexpr RecordAction<Job> kActions[] = {{.button = &kBill, .post = &billJob,
    .refusedTitle = "Borehole Billing Blocked", .doneTitle = {"Borehole Billed \u2014 %1", &Job::job_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Job> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::boreholeDrillingJobs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getBoreholeDrillingJobs},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace borehole_register

namespace fumigation_register {

using Schedule = FumigationComplianceSchedule;
// Positions in kInputs, to be kept in its order. Batch also serves as a template argument in the
// spec's prepare step, so a shift there would touch the wrong field too.
enum Field { Premises, Batch, Fee, Cycle };

// Treated today, by the local calendar: the next treatment falls due a cycle on.
bool issueCertificate(RegisterDialog& d, Schedule& r, QString* posted, QString* error)
{
    FinancialDocument invoice;
    // The treatment date is taken at the moment of issue and is not an entry, so a treatment can't
    // be dated back from this dialog.
    const bool stored = d.store().issueFumigationCertificateAndInvoice(d.tenant(), r, Clock::today(), &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kIssue = industry::primaryAction("  Issue Cert && Invoice");
// The batch is given as a value, where the premises have only a prompt text, and it is not cleared
// after a write. The cycle is a whole number of days from 14 to 365.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Premises / Restaurant / Warehouse", .stretch = 1,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Deltamethrin 2.5% SC \u00B7 Batch DM-884", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 500, .maximum = 5000000, .start = 18500},
    {.kind = FieldKind::Whole, .minimum = 14, .maximum = 365, .start = 90, .suffix = "d cycle"},
    {.kind = FieldKind::Action, .action = &kIssue}};
constexpr RecordBinding<Schedule> kBindings[] = {
    {Premises, &Schedule::client_premises_name}, {Batch, &Schedule::chemical_active_agent_and_batch},
    {Fee, &Schedule::treatment_fee}, {Cycle, &Schedule::retreatment_interval_days},
    {RecordSource::Currency, &Schedule::currency}};
// The due date is shown as the record holds it; nothing here recalculates it from the cycle.
constexpr RecordColumn<Schedule> kColumns[] = {
    {{"Certificate #"}, {.member = &Schedule::certificate_number, .look = CellLook::Number}},
    {{"Client Premises & Chemical Batch", ColumnFit::Stretch}, {.text = [](const Schedule& r) {
         return r.client_premises_name + QStringLiteral(" (") + r.chemical_active_agent_and_batch + u')'; }}},
    {{"Contract Fee"}, {.text = [](const Schedule& r) { return industry::money(r.treatment_fee, r.currency, 2); }}},
    {{"Next Re-Treatment Due"}, {.member = &Schedule::next_due_date}},
    {{"Tax Invoice"}, {.text = &industry::documentCell<Schedule, &Schedule::last_invoice_doc_number>}}};
constexpr RecordAction<Schedule> kActions[] = {{.button = &kIssue, .post = &issueCertificate,
    .refusedTitle = "Certificate Blocked",
    .doneTitle = {"Certificate Issued \u2014 %1", &Schedule::certificate_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Schedule> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)",
        .open = {980, 600}, .form = {.fields = kInputs},
        .family = &FamilyRegistry::fumigationComplianceSchedules}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getFumigationComplianceSchedules,
    .prepare = &industry::startingTexts<true, Batch>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace fumigation_register

namespace cit_bag_register {

using Bag = CashInTransitBagManifest;
// Positions in kInputs. The count sheet has its own numbering and does not use these names.
enum Field { Branch, Seal, CrewLead, Cash, Tariff };
// Positions in kColumns, in the same order. The verify action is placed by Action, so a column
// added before it needs a name here as well.
enum Column { Number, Party, Declared, Fee, Custody, Action };

// Compares with one exact status text, which must match what the store writes. Should the two
// differ, a billed bag would keep its verify button and show its status in place of its invoice.
bool billed(const Bag& r)
{
    return r.status == QLatin1String("vault_verified_billed");
}

// The plain opposite of billed, so a bag in whatever other status, one with a flagged variance
// included, can still be counted again.
bool awaitingVault(const Bag& r)
{
    return !billed(r);
}

// The officer and the count are the vault's own, as entered; no supervisor override is given here.
bool verifyAndBill(RegisterDialog& d, Bag& r, QString* posted, QString* error)
{
    FinancialDocument invoice;
    // The store receives the bag's id and the two counted values, not the whole record, so other
    // changes to this row copy would not reach it. The false is the supervisor override.
    const bool stored = d.store().verifyDualCustodyVaultBagAndBill(
        d.tenant(), r.id, r.receiving_vault_officer, r.verified_vault_count_amount, false, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  + Dispatch Sealed Bag");
constexpr RegisterAction kVerify{.text = "Vault Verify && Bill", .look = RegisterAction::Look::TableAction};
// The seal and the crew lead are each bag's own: typed for it and emptied once it is dispatched.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Branch / Supermarket / Bank", .stretch = 1,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "SEAL-KE-99041", .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Crew Lead / Custodian", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Bag Cash: ", .minimum = 1000, .maximum = 1000000000, .start = 2500000},
    {.kind = FieldKind::Number, .text = "Tariff: ", .minimum = 500, .maximum = 500000, .start = 8500},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// The officer and the counted amount are left out, since they are unknown at dispatch and are
// bound by the count sheet instead.
constexpr RecordBinding<Bag> kBindings[] = {
    {Branch, &Bag::client_branch_name}, {Seal, &Bag::tamper_seal_serial}, {CrewLead, &Bag::custodian_crew_lead},
    {Cash, &Bag::declared_cash_amount}, {Tariff, &Bag::armored_run_service_fee},
    {RecordSource::Currency, &Bag::currency}};
// The count may be 0, though a dispatch declares at least 1,000, so a bag found empty can be
// entered as such. Both maximums are 1,000,000,000, so a full declared amount can always be
// matched.
constexpr RegisterField kCountFields[] = {
    {.kind = FieldKind::Text, .label = "Receiving vault officer:"},
    {.kind = FieldKind::Number, .label = "Counted cash in bag:", .minimum = 0, .maximum = 1000000000}};
constexpr RegisterSheet kCount{.minWidth = 420,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kCountFields}, .evidence = true};
// Here 0 and 1 are positions in kCountFields. They fill the two members that verifyAndBill reads,
// so the sheet must be completed before the post runs.
constexpr RecordBinding<Bag> kCountBindings[] = {
    {0, &Bag::receiving_vault_officer}, {1, &Bag::verified_vault_count_amount}};
constexpr RecordColumn<Bag> kColumns[] = {
    {{"Manifest #"}, {.member = &Bag::manifest_number, .look = CellLook::Number}},
    {{"Client & Seal #", ColumnFit::Stretch}, {.text = [](const Bag& r) {
         return r.client_branch_name + QStringLiteral(" (") + r.tamper_seal_serial + u')'; }}},
    {{"Declared Cash"}, {.text = [](const Bag& r) { return industry::money(r.declared_cash_amount, r.currency); }}},
    {{"Tariff"}, {.text = [](const Bag& r) { return industry::money(r.armored_run_service_fee, r.currency); }}},
    {{"Custody Status"}, {.text = [](const Bag& r) {
         // A billed bag shows its invoice mark; until then the stored status text appears
         // unchanged.
         return billed(r) ? industry::documentMark(r.invoice_doc_number) : r.status; }}},
    {{"Action", ColumnFit::Painted}, {}}};
// A refused count still refills the rows: the store keeps a variance it flagged.
constexpr RecordAction<Bag> kActions[] = {
    {.button = &kDispatch, .saveWithError = &VaultDatabase::dispatchCashInTransitBag,
     .refusedTitle = "CIT Dispatch Blocked", .doneTitle = {"Sealed Bag Dispatched \u2014 %1", &Bag::manifest_number},
     .doneDetail = {"%1", &Bag::tamper_seal_serial}},
    {.button = &kVerify, .column = Action, .offered = &awaitingVault, .doneText = "\u2713 Billed",
     .sheet = &kCount, .sheetForm = kCountBindings, .post = &verifyAndBill, .refusedTitle = "Dual-Custody Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"CIT Bag Verified"},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// Cash and Tariff are passed by position to the prepare step, which takes the step buttons off
// those two number fields.
const industry::DialogSpec<Bag> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::citBagManifests}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getCashInTransitBagManifests,
    .prepare = &industry::withoutStepButtons<Cash, Tariff>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace cit_bag_register

// Each kSpec is const at namespace scope and so private to this source file; these references,
// declared extern in the header, are the names other sources link to.
const industry::DialogSpec<BoreholeDrillingDepthJob>& kBoreholeDrillingJobsRegister = borehole_register::kSpec;
const industry::DialogSpec<FumigationComplianceSchedule>& kFumigationRegister = fumigation_register::kSpec;
const industry::DialogSpec<CashInTransitBagManifest>& kCashInTransitRegister = cit_bag_register::kSpec;

} // namespace zuvenika
