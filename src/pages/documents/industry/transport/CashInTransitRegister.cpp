/*
 * Describes a two-stage desk for sealed cash bags: one is dispatched from the form, then counted
 * and billed from its own row. Dispatch fills a Bag through kBindings and saves it with
 * TransportVault. The row button opens the kCount sheet, whose officer and counted amount are
 * written to the same record before verifyAndBill passes them on. Once the status says billed, the
 * row shows its invoice and no longer offers the button.
 */
#include "pages/documents/industry/transport/CashInTransitRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/transport/TransportVault.h"
#include "ui/StatusWords.h"

namespace zuvenika {

namespace cit_bag_register {

using Bag = CashInTransitBagManifest;
// Positions in kInputs, shared by kBindings and by the step-button setting in kSpec; a reordered
// form needs the same order here.
enum Field { Branch, Seal, CrewLead, Cash, Tariff };
// Follows kColumns, so Action places the row button in the sixth and last column, whose cell has
// no text source.
enum Column { Number, Party, Declared, Fee, Custody, Action };

bool billed(const Bag& r)
{
    return r.status == QLatin1String(kCashInTransitBagManifestVaultVerifiedBilled);
}

// True for any status but the billed one, so a bag whose count was refused can be counted again.
bool awaitingVault(const Bag& r)
{
    return !billed(r);
}

// The officer and the count are the vault's own, as entered; no supervisor override is given here.
bool verifyAndBill(RegisterDialog& d, Bag& r, QString* posted, QString* error)
{
    // Filled by the store; just the document number is passed on to the caller.
    FinancialDocument invoice;
    // The counted amount is sent, not the declared one. A bag declared at 2500000 and counted at
    // 2400000 goes in as 2400000, and weighing it against the declaration is left to the store.
    const bool stored = d.face<TransportVault>().verifyDualCustodyVaultBagAndBill(
        d.tenant(), r.id, r.receiving_vault_officer, r.verified_vault_count_amount, false, &invoice, error);
    *posted = invoice.doc_number;
    // The number has been copied out even when this is false, so the result has to be tested
    // before the number is used.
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
// The declared cash is what the client states at dispatch. The vault's count has a member of its
// own, so counting a bag does not overwrite the declaration.
constexpr RecordBinding<Bag> kBindings[] = {
    {Branch, &Bag::client_branch_name}, {Seal, &Bag::tamper_seal_serial}, {CrewLead, &Bag::custodian_crew_lead},
    {Cash, &Bag::declared_cash_amount}, {Tariff, &Bag::armored_run_service_fee},
    {RecordSource::Currency, &Bag::currency}};
// The count may be zero, so a bag found empty can be recorded, although a dispatch needs at least
// 1000 declared. Both fields share the same upper limit.
constexpr RegisterField kCountFields[] = {
    {.kind = FieldKind::Text, .label = "Receiving vault officer:"},
    {.kind = FieldKind::Number, .label = "Counted cash in bag:", .minimum = 0, .maximum = 1000000000}};
constexpr RegisterSheet kCount{.minWidth = 420,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kCountFields}, .evidence = true};
// Here 0 and 1 are positions in kCountFields. The names in Field belong to the dispatch form and
// must not be used for this sheet.
constexpr RecordBinding<Bag> kCountBindings[] = {
    {0, &Bag::receiving_vault_officer}, {1, &Bag::verified_vault_count_amount}};
constexpr RecordColumn<Bag> kColumns[] = {
    {{"Manifest #"}, {.member = &Bag::manifest_number, .look = CellLook::Number}},
    {{"Client & Seal #", ColumnFit::Stretch}, {.text = [](const Bag& r) {
         // Built by joining and not with arg, so a percent sign in the branch name or seal is
         // printed as it was entered.
         return r.client_branch_name + QStringLiteral(" (") + r.tamper_seal_serial + u')'; }}},
    {{"Declared Cash"}, {.text = [](const Bag& r) { return industry::money(r.declared_cash_amount, r.currency); }}},
    {{"Tariff"}, {.text = [](const Bag& r) { return industry::money(r.armored_run_service_fee, r.currency); }}},
    {{"Custody Status"}, {.text = [](const Bag& r) {
         // The invoice number replaces the status words once the bag is billed; until then the
         // stored status is put into words.
         return billed(r) ? industry::documentMark(r.invoice_doc_number) : StatusWords::of(r.status); }}},
    {{"Action", ColumnFit::Painted}, {}}};
// A refused count still refills the rows: the store keeps a variance it flagged.
constexpr RecordAction<Bag> kActions[] = {
    {.button = &kDispatch, .saveWithError = &TransportVault::dispatchCashInTransitBag,
     .refusedTitle = "CIT Dispatch Blocked", .doneTitle = {"Sealed Bag Dispatched \u2014 %1", &Bag::manifest_number},
     .doneDetail = {"%1", &Bag::tamper_seal_serial}},
    {.button = &kVerify, .column = Action, .offered = &awaitingVault, .doneText = "\u2713 Billed",
     .sheet = &kCount, .sheetForm = kCountBindings, .post = &verifyAndBill, .refusedTitle = "Dual-Custody Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"CIT Bag Verified"},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// Cash and Tariff are passed to withoutStepButtons as field positions. kVerify is the action that
// sets pageChanges, so DocumentsPage is refreshed for a new invoice and not for a dispatch.
constinit const industry::DialogSpec<Bag> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::citBagManifests}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &TransportVault::getCashInTransitBagManifests,
    .prepare = &industry::withoutStepButtons<Cash, Tariff>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace cit_bag_register

const industry::DialogSpec<CashInTransitBagManifest>& kCashInTransitRegister = cit_bag_register::kSpec;

ZUVENIKA_REGISTER_RUN(kCashInTransitRegister);

} // namespace zuvenika
