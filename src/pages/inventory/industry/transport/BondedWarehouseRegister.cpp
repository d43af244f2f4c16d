/*
 * Describes the dialog that registers cargo held under customs bond and releases it in parts. The
 * form's button stores a new lot; each lot's row then offers a release while units remain. A
 * release first asks for the paid entry's reference in a prompt, which writes it into the record,
 * and then has the transport vault release the units and bill them. The remaining units drive the
 * button, the size of the release and the duty shown.
 */
#include "pages/inventory/industry/transport/BondedWarehouseRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/transport/TransportVault.h"
#include "ui/StatusWords.h"

#include <algorithm>

namespace zuvenika {

namespace {

using industry::fixed;
using industry::money;

} // namespace

namespace bonded_lots {

using Lot = BondedCustomsWarehouseLot;
// Positions in kInputs, used by kBindings and by kSpec's starting text for CNumber.
enum Field { Importer, CNumber, Units, Duty };
// Positions in kColumns. Action is 5, the last column, and places the release button there.
enum Column { Number, ImporterColumn, Remaining, Exposure, Status, Action };

bool underBond(const Lot& l)
{
    // The small margin keeps a rounding remainder from counting as cargo: 0.005 units left reads
    // as cleared, 0.5 units still offers a release.
    return bondedUnitsRemaining(l) > 0.01;
}

// At most 50 units a release, of what remained when the row was drawn; the entry reference is the
// one the clerk typed into the prompt.
bool exBond(RegisterDialog& d, Lot& l, QString* posted, QString* error)
{
    // Filled by the vault call. Its number is handed back whatever the result, and the returned
    // flag alone tells whether the release was stored.
    FinancialDocument invoice;
    const bool stored = d.face<TransportVault>().releasePartialExBondCargoAndBill(
        d.tenant(), l.id, std::min(50.0, bondedUnitsRemaining(l)), l.last_ex_bond_entry_ref, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kRegister = industry::primaryAction("  + Register Bond Entry");
constexpr RegisterAction kExBond{.text = "Ex-Bond 50u", .look = RegisterAction::Look::Plain, .height = 30};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Importer Company Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "C-2026-MSA-44109"},
    {.kind = FieldKind::Number, .text = "Bonded Units", .minimum = 1, .maximum = 1000000, .start = 200, .suffix = " bonded units"},
    {.kind = FieldKind::Number, .text = "Duty per Unit: ", .minimum = 10, .maximum = 1000000, .start = 4200},
    {.kind = FieldKind::Action, .action = &kRegister}};
// The prompt's own form, separate from kInputs: its single field is number 0 of this list.
constexpr RegisterField kEntryFields[] = {{.kind = FieldKind::Text, .label = "Paid customs ex-bond entry ref:"}};
constexpr RegisterSheet kEntryPrompt{.minWidth = 440,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kEntryFields}, .evidence = true};
// The 0 here is the prompt's field and not Importer. This binding puts the typed reference into
// the record, where exBond reads it, so the prompt has to come before the post.
constexpr RecordBinding<Lot> kEntryBindings[] = {{0, &Lot::last_ex_bond_entry_ref}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Importer, &Lot::importer_name}, {CNumber, &Lot::customs_entry_c_number}, {Units, &Lot::total_bonded_units},
    {Duty, &Lot::deferred_duty_per_unit}, {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Bond Lot #"}, {.member = &Lot::bond_lot_number, .look = CellLook::Number}},
    {{"Importer & C-Number", ColumnFit::Stretch}, {.text = [](const Lot& l) {
         // Both values go in with one arg call, so an importer's name that contains a percent
         // marker is left as typed.
         return QStringLiteral("%1 (%2)").arg(l.importer_name, l.customs_entry_c_number); }}},
    {{"Remaining Under Bond"}, {.text = [](const Lot& l) {
         return QStringLiteral("%1 / %2").arg(fixed(bondedUnitsRemaining(l), 1), fixed(l.total_bonded_units, 1)); }}},
    {{"Deferred Duty Exposure"}, {.text = [](const Lot& l) {
         // Duty is counted on what is still under bond, so it falls with each release: 150 units
         // left at 4200 show 630,000. A negative rate counts as 0.
         return money(bondedUnitsRemaining(l) * std::max(l.deferred_duty_per_unit, 0.0), l.currency); }}},
    {{"Status"}, {.text = [](const Lot& l) { return StatusWords::of(l.status); }}},
    {{"Action", ColumnFit::Painted}}};
// Registering saves the lot and posts no document, so its message names the customs entry; the
// release posts an invoice and names that.
constexpr RecordAction<Lot> kActions[] = {
    {.button = &kRegister, .saveWithError = &TransportVault::registerBondedCustomsWarehouseLot,
     .refusedTitle = "Bond Entry Blocked", .doneTitle = {"Bond Entry Registered \u2014 %1", &Lot::bond_lot_number},
     .doneDetail = {"%1", &Lot::customs_entry_c_number}},
    {.button = &kExBond, .column = Action, .offered = &underBond, .doneText = "\u2713 Cleared", .keepRows = true,
     .sheet = &kEntryPrompt, .sheetForm = kEntryBindings, .post = &exBond, .refusedTitle = "Ex-Bond Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Ex-Bond Released"},
     .doneDetail = {.format = "Invoice %1", .posted = true}}};

constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({.open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::bondedWarehouseLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Lot>(sharedBondedCustomsWarehouseLots(d.face<VaultCore>(), d.tenant())); }, .prepare = &industry::startingTexts<CNumber>}};
// clang-format on

} // namespace bonded_lots

const industry::DialogSpec<BondedCustomsWarehouseLot>& kBondedWarehouseRegister = bonded_lots::kSpec;

ZUVENIKA_REGISTER_RUN(kBondedWarehouseRegister);

} // namespace zuvenika
