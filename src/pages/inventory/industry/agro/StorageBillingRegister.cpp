/*
 * Describes the dialog for depositors' lots held in storage, which has two separate steps. Intake
 * saves a new lot from the form without an invoice. Release works on a row still in storage: it
 * asks for the billable days, then has AgroVault close the lot and bill it. The lot's status
 * decides whether its row offers the release button or shows the invoice number.
 */
#include "pages/inventory/industry/agro/StorageBillingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/agro/AgroVault.h"

#include <algorithm>

namespace zuvenika {

namespace storage_billing {

using Lot = ThirdPartyPalletStorageLot;
enum Field { Depositor, Commodity, Pallets, Rate, Handling, Intake };
// Positions in kColumns. Release is 4, the fifth column, and kActions uses it to place the row
// button, so a new column before it must be added here too.
enum Column { Number, Party, UnitsDays, Accrued, Release };

// Both the release button and the text of the Action column depend on this test, which keeps them
// from appearing in the same row.
bool inStorage(const Lot& l)
{
    return l.status == QLatin1String(kThirdPartyPalletStorageLotInStorage);
}

// What the release would invoice now: the storage and the handling in and out.
double accrued(const Lot& l)
{
    // A negative handling fee counts as zero, so it can't reduce the storage charge: a fee of -500
    // adds 0 and a fee of 4000 adds 4000.
    return storageLotCharge(l) + std::max(l.in_out_handling_fee, 0.0);
}

// The days confirmed at the prompt are the ones billed.
bool release(RegisterDialog& d, Lot& l, std::span<const RecordSteps::Answer> answers, QString* posted, QString* error)
{
    FinancialDocument invoice;
    // Reading the first answer is valid because kDays holds one prompt; an empty span would be
    // undefined behaviour here. That prompt takes whole numbers from 1 to 3650, so the cast to int
    // loses nothing. Only the lot's id is sent, so other values in the row's copy have no effect
    // on the bill.
    const bool stored = d.face<AgroVault>().releaseAndBillThirdPartyStorageLot(d.tenant(), l.id, int(answers.front().number),
                                                                     &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kIntake = industry::primaryAction("  Intake Lot");
// Qt reads a single ampersand in button text as a shortcut marker, so it is doubled to show one.
constexpr RegisterAction kRelease{.text = "Release && Invoice", .look = RegisterAction::Look::Primary};
constexpr RegisterField kInputs[] = {
    {.text = "Depositor Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "Commodity (e.g. Export Hass Avocados / Maize Bags)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Pallets: ", .minimum = 1, .maximum = 999999, .start = 25, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Day Rate: ", .minimum = 1, .maximum = 999999, .start = 60, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Handling: ", .maximum = 9999999, .start = 4000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kIntake}};
// The lot's days start at the record's own 15: no input sets them.
constexpr RecordBinding<Lot> kBindings[] = {
    {Depositor, &Lot::depositor_client_name}, {Commodity, &Lot::commodity_description},
    {Pallets, &Lot::pallet_or_bag_count}, {Rate, &Lot::rate_per_unit_per_day}, {Handling, &Lot::in_out_handling_fee},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::storage_lot_number, .look = CellLook::Number}},
    {{"Depositor & Commodity", ColumnFit::Stretch},
     {.member = &Lot::depositor_client_name, .joined = &Lot::commodity_description, .separator = " \u2014 "}},
    {{"Units \u00D7 Days"}, {.text = [](const Lot& l) {
         // A lot of 25 pallets kept for 15 days reads 25 × 15d.
         return QStringLiteral("%1 \u00D7 %2d").arg(industry::fixed(l.pallet_or_bag_count, 0)).arg(l.storage_days); }}},
    {{"Accrued Total"}, {.text = [](const Lot& l) { return industry::money(accrued(l), l.currency); }}},
    {{"Action", ColumnFit::Painted}, {.text = [](const Lot& l) {
         // The text stays empty while the lot is in storage, leaving the cell to the release
         // button.
         return inStorage(l) ? QString() : industry::documentMark(l.billed_invoice_number); }}}};
// The prompt opens with the days already on the lot, and the user can change them before the bill
// is made.
constexpr RecordPrompt<Lot> kDays[] = {{.kind = RecordPrompt<Lot>::Kind::Whole,
    .title = {"Release 3PL Storage Lot \u2014 %1", &Lot::storage_lot_number},
    .label = "Total billable storage days:", .minimum = 1, .maximum = 3650,
    .startOf = [](const Lot& l) { return double(l.storage_days); }}};
// Intake saves directly and can report an error, with no posted document, so its message names the
// depositor. Release goes through the prompt and then the release function, whose posted string
// fills the invoice number.
constexpr RecordAction<Lot> kActions[] = {
    {.button = &kIntake, .saveWithError = &AgroVault::intakeThirdPartyStorageLot,
     .refusedTitle = "Storage Intake Blocked",
     .doneTitle = {"Storage Lot Intaken \u2014 %1", &Lot::storage_lot_number},
     .doneDetail = {"%1", &Lot::depositor_client_name}},
    // A refused release leaves the rows as they were: nothing was stored.
    {.button = &kRelease, .column = Release, .offered = &inStorage, .keepRows = true,
     .refusedTitle = "Storage Intake Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Storage Billed \u2014 %1", &Lot::storage_lot_number},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .prompts = kDays, .answered = &release}};

constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1000, 620},
        .headerText = "Depositor Pallets/Bags \u00D7 Days \u00D7 Daily Rate + Forklift In/Out Handling Invoice Billing",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44, .family = &FamilyRegistry::thirdPartyStorageLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getThirdPartyStorageLots},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace storage_billing

const industry::DialogSpec<ThirdPartyPalletStorageLot>& kStorageBillingRegister = storage_billing::kSpec;

ZUVENIKA_REGISTER_RUN(kStorageBillingRegister);

} // namespace zuvenika
