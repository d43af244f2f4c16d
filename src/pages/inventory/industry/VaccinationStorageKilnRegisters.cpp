/*
 * Describes three register windows as constant tables: veterinary cards, third-party storage lots
 * and kiln batches. In each namespace kInputs lays out the form, kBindings carries form values
 * into a record by field position, kColumns draws the stored rows, and kActions ties a button to a
 * VaultDatabase call; kSpec gathers them with the call that lists the rows. A vaccination card is
 * finished in one step, while a lot or a kiln batch is first saved from the form and later acted
 * on from its own row, where its status decides whether the button is offered.
 */
#include "pages/inventory/industry/VaccinationStorageKilnRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace vaccination_cards {

using Card = VeterinaryVaccinationCard;
// Positions in kInputs, which kBindings uses to say which input feeds which member. An input that
// is inserted or moved needs the same change here: Fee is 4 because it is the fifth entry, and Log
// is the button's place.
enum Field { Owner, Animal, Vaccine, Withdraw, Fee, Log };

// clang-format off
constexpr RegisterAction kLog = industry::primaryAction("  Log && Receipt");
// The last entry points at kLog and kActions names the same object, which is how the form's button
// and its store call meet. The doubled ampersand in kLog's text is Qt's escape for one visible
// ampersand; a single one would mark a keyboard shortcut.
constexpr RegisterField kInputs[] = {
    {.text = "Farmer / Pet Owner Name", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Animal / Herd ID (e.g. Friesian #FC-19)", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Vaccine / Treatment (e.g. FMD / ECF / Rabies)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Withdraw: ", .maximum = 90, .start = 14, .suffix = "d"},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 50, .maximum = 999999, .start = 2500, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kLog}};
// The currency has no input and comes from a record source. The fee column formats with the card's
// own currency, so a card needs this binding as well as its fee.
constexpr RecordBinding<Card> kBindings[] = {
    {Owner, &Card::owner_name}, {Animal, &Card::animal_or_herd_id}, {Vaccine, &Card::vaccine_or_treatment_name},
    {Withdraw, &Card::meat_milk_withdrawal_days}, {Fee, &Card::consultation_and_dose_fee},
    {RecordSource::Currency, &Card::currency}};
constexpr RecordColumn<Card> kColumns[] = {
    {{"Card #"}, {.member = &Card::card_number, .look = CellLook::Number}},
    {{"Owner & Animal/Herd", ColumnFit::Stretch}, {.member = &Card::owner_name, .joined = &Card::animal_or_herd_id}},
    {{"Vaccine & Safe Milk/Meat Date", ColumnFit::Stretch}, {.text = [](const Card& c) {
         // The safe date is asked of the card each time the cell is drawn, so this table holds no
         // date arithmetic of its own.
         return c.vaccine_or_treatment_name + QStringLiteral(" (Safe: ") + Card::safeMilkMeatDate(c) + u')'; }}},
    {{"Next Booster"}, {.member = &Card::next_booster_due_date}},
    {{"Fee Receipt"}, {.text = [](const Card& c) {
         return industry::money(c.consultation_and_dose_fee, c.currency) + QStringLiteral(" (") + c.receipt_doc_number
             + u')'; }}}};
// paidPost adapts the store call to the action's post step, and posted = true puts the number of
// the resulting document into the detail's %1. No input is bound to card_number, so the title
// relies on the record holding its number once the post has succeeded.
constexpr RecordAction<Card> kActions[] = {{.button = &kLog,
    .post = &industry::paidPost<&VaultDatabase::recordVeterinaryVaccinationCard>, .refusedTitle = "Vet Card Blocked",
    .doneTitle = {"Vet Card Issued \u2014 %1", &Card::card_number},
    .doneDetail = {.format = "Receipt %1", .posted = true}}};

const industry::DialogSpec<Card> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)",
        .minimum = {1000, 620},
        .headerText = "Livestock & Pet Vaccination Batch Logs, Milk/Meat Withdrawal Days & Booster Due Alerts",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 42, .family = &FamilyRegistry::veterinaryVaccinationCards}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getVeterinaryVaccinationCards},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace vaccination_cards

namespace storage_billing {

using Lot = ThirdPartyPalletStorageLot;
// Input positions for kBindings: Pallets is 2, the third entry of kInputs, and Intake is the
// button at 5.
enum Field { Depositor, Commodity, Pallets, Rate, Handling, Intake };
// Column positions, in the order of kColumns. Only Release is used by name: it tells the release
// action which cell takes its button, so a column added before it needs a name here too.
enum Column { Number, Party, UnitsDays, Accrued, Release };

// Decides both whether a row offers the release and what its last cell says. The match is exact
// and case-sensitive, so any other status, an empty one included, withdraws the button and shows
// the invoice mark.
bool inStorage(const Lot& l)
{
    return l.status == QLatin1String("in_storage");
}

// What the release would invoice now: the storage and the handling in and out.
double accrued(const Lot& l)
{
    // Only the handling fee is floored here: a fee of 4000 adds 4000, and one of -500 adds nothing
    // instead of lowering the storage charge.
    return storageLotCharge(l) + std::max(l.in_out_handling_fee, 0.0);
}

// The days confirmed at the prompt are the ones billed.
bool release(RegisterDialog& d, Lot& l, std::span<const RecordSteps::Answer> answers, QString* posted, QString* error)
{
    FinancialDocument invoice;
    // Needs at least one answer, since front() on an empty span is undefined; the single prompt in
    // kDays supplies it. That prompt takes whole numbers from 1 to 3650, so the cast to int loses
    // nothing.
    const bool stored = d.store().releaseAndBillThirdPartyStorageLot(d.tenant(), l.id, int(answers.front().number),
                                                                     &invoice, error);
    *posted = invoice.doc_number;
    // posted has been written whether or not the lot was billed, so the caller must go by this
    // result and not by posted.
    return stored;
}

// clang-format off
constexpr RegisterAction kIntake = industry::primaryAction("  Intake Lot");
// Has no entry in kInputs because it acts on a stored lot: kActions places it in the Release
// column of rows still in storage.
constexpr RegisterAction kRelease{.text = "Release && Invoice", .look = RegisterAction::Look::Primary};
constexpr RegisterField kInputs[] = {
    {.text = "Depositor Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "Commodity (e.g. Export Hass Avocados / Maize Bags)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Pallets: ", .minimum = 1, .maximum = 999999, .start = 25, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Rate/d: ", .minimum = 1, .maximum = 999999, .start = 60, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Hdl: ", .maximum = 9999999, .start = 4000, .decimals = 0},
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
         // A lot of 25 pallets for 15 days reads "25 × 15d". Chaining arg calls works because the
         // first replacement is a plain number and cannot contain a marker for the second to fill.
         return QStringLiteral("%1 \u00D7 %2d").arg(industry::fixed(l.pallet_or_bag_count, 0)).arg(l.storage_days); }}},
    {{"Accrued Total"}, {.text = [](const Lot& l) { return industry::money(accrued(l), l.currency); }}},
    {{"Action", ColumnFit::Painted}, {.text = [](const Lot& l) {
         // A stored lot returns empty text because the release button is painted in this cell; a
         // billed one shows its invoice number there.
         return inStorage(l) ? QString() : industry::documentMark(l.billed_invoice_number); }}}};
// Opens at the days held on the lot, and the user may change them before confirming. release()
// takes the days from the first answer, so a prompt placed ahead of this one would be billed as
// days.
constexpr RecordPrompt<Lot> kDays[] = {{.kind = RecordPrompt<Lot>::Kind::Whole,
    .title = {"Release 3PL Storage Lot \u2014 %1", &Lot::storage_lot_number},
    .label = "Total billable storage days:", .minimum = 1, .maximum = 3650,
    .startOf = [](const Lot& l) { return double(l.storage_days); }}};
constexpr RecordAction<Lot> kActions[] = {
    {.button = &kIntake, .saveWithError = &VaultDatabase::intakeThirdPartyStorageLot,
     .refusedTitle = "Storage Intake Blocked",
     .doneTitle = {"Storage Lot Intaken \u2014 %1", &Lot::storage_lot_number},
     .doneDetail = {"%1", &Lot::depositor_client_name}},
    // A refused release leaves the rows as they were: nothing was stored.
    {.button = &kRelease, .column = Release, .offered = &inStorage, .keepRows = true,
     .refusedTitle = "Storage Intake Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Storage Billed \u2014 %1", &Lot::storage_lot_number},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .prompts = kDays, .answered = &release}};

const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)",
        .minimum = {1000, 620},
        .headerText = "Depositor Pallets/Bags \u00D7 Days \u00D7 Daily Rate + Forklift In/Out Handling Invoice Billing",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44, .family = &FamilyRegistry::thirdPartyStorageLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getThirdPartyStorageLots},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace storage_billing

namespace kiln_batches {

using Batch = SawmillRecoveryKilnBatch;
enum Field { Species, Logs, Sawn, Moisture, Load };
// KilnAction has to stay the position of the last column, since the probe action paints its button
// there.
enum Column { Number, SpeciesGrade, Yield, MoistureTarget, KilnAction };

// Gates the probe button: once the status moves on, the batch can no longer be probed from its
// row. The text must match the stored status exactly, including case.
bool inKiln(const Batch& b)
{
    return b.status == QLatin1String("in_kiln_seasoning");
}

// The probe's reading is stored whatever it reads; only a dry enough batch leaves for the yard.
bool probe(RegisterDialog& d, Batch& b, QString* error)
{
    // The batch already carries the newly typed reading, because kProbeBindings writes the sheet's
    // field into current_moisture_percent. The store therefore judges the probe's value and not
    // the one entered at loading.
    return d.store().updateKilnMoistureOrReleaseToYard(d.tenant(), b.id, b.current_moisture_percent, true, error);
}

// clang-format off
constexpr RegisterAction kLoad = industry::primaryAction("  Load Kiln");
constexpr RegisterAction kProbe{.text = "Test MC && Release", .look = RegisterAction::Look::Primary};
// The moisture range reaches 60, far above the 12 % target, because timber goes into the kiln wet.
// Being dry enough is asked only at release.
constexpr RegisterField kInputs[] = {
    {.text = "Timber Species & Grade (e.g. Cypress Structural 4\u00D72)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Logs: ", .minimum = 0.5, .maximum = 99999, .start = 10, .suffix = " m\u00B3"},
    {.kind = FieldKind::Number, .text = "Sawn: ", .minimum = 0.1, .maximum = 99999, .start = 6.2, .suffix = " m\u00B3"},
    {.kind = FieldKind::Number, .text = "MC: ", .minimum = 4, .maximum = 60, .start = 22, .decimals = 1, .suffix = "%"},
    {.kind = FieldKind::Action, .action = &kLoad}};
// The target and the yard price are the record's own 12 % and 28,000 a cubic metre.
constexpr RecordBinding<Batch> kBindings[] = {
    {Species, &Batch::species_and_grade}, {Logs, &Batch::roundwood_input_cubic_m},
    {Sawn, &Batch::sawn_timber_output_cubic_m}, {Moisture, &Batch::current_moisture_percent},
    {RecordSource::Currency, &Batch::currency}};
// The probe reading is what the meter shows: typed each time, never offered ready-made.
constexpr RegisterField kProbeFields[] = {
    {.kind = FieldKind::Text, .label = "Measured timber moisture % (<= 12% required for yard release):",
     .minimum = 4, .maximum = 60}};
constexpr RegisterSheet kProbeSheet{.form = {.panel = RegisterForm::Panel::FormRows, .fields = kProbeFields},
                                    .evidence = true};
// Position 0 counts within kProbeFields, not within the main form, where 0 is Species. It names
// the member that loading filled, so a probe replaces the earlier reading in the record.
constexpr RecordBinding<Batch> kProbeBindings[] = {{0, &Batch::current_moisture_percent}};
// The last column has no text of its own. The probe action puts its button there, and its doneText
// holds the words for a batch that has left the kiln.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number, .look = CellLook::Number}},
    {{"Species & Grade", ColumnFit::Stretch}, {.member = &Batch::species_and_grade}},
    {{"Sawn / Logs (Yield %)"}, {.text = [](const Batch& b) {
         // One arg call with three texts fills the markers in a single pass, and the percent sign
         // after %3 is literal. With 6.2 sawn from 10 of logs the cell reads "6.2 / 10.0 m³
         // (62.0%)".
         return QStringLiteral("%1 / %2 m\u00B3 (%3%)").arg(industry::fixed(b.sawn_timber_output_cubic_m, 1),
             industry::fixed(b.roundwood_input_cubic_m, 1), industry::fixed(sawmillRecoveryPercent(b), 1)); }}},
    {{"Moisture vs Target"}, {.text = [](const Batch& b) {
         return QStringLiteral("%1% (Target <= %2%)").arg(industry::fixed(b.current_moisture_percent, 1),
                                                          industry::fixed(b.target_kiln_moisture_percent, 1)); }}},
    {{"Kiln Action", ColumnFit::Painted}}};
// A batch loaded at 22 % against a target of 12 and probed at 15 is refused, stays in the kiln and
// then shows 15.0%; probed later at 11.5 it is released and loses its button. Only the release
// sets pageChanges, as it is the step that moves timber into retail stock.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kLoad, .saveWithError = &VaultDatabase::logSawmillRecoveryBatch,
     .refusedTitle = "Sawmill Batch Blocked",
     .doneTitle = {"Kiln Batch Loaded \u2014 %1", &Batch::batch_number},
     .doneDetail = {"%1", &Batch::species_and_grade}},
    // A refused probe reads the list again: the store keeps the reading, and the row shows it.
    {.button = &kProbe, .column = KilnAction, .offered = &inKiln, .doneText = "\u2713 In Retail Stock",
     .sheet = &kProbeSheet, .sheetForm = kProbeBindings, .store = &probe, .refusedTitle = "Kiln Gate Blocked",
     .fallback = "Nothing was changed.",
     .doneTitle = {"Released to Retail Yard \u2014 %1", &Batch::batch_number},
     .doneDetail = {"%1", &Batch::species_and_grade}, .pageChanges = true}};

// refreshPage is the counterpart of pageChanges on the probe action: it names InventoryPage as the
// page to bring up to date after a release.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)",
        .minimum = {1000, 620},
        .headerText = "Roundwood Input (m\u00B3) -> Sawn Timber Recovery %, Kiln Moisture Target % Gate & Retail Yard "
                      "Release",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44, .family = &FamilyRegistry::sawmillKilnBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getSawmillKilnBatches},
    .guard = industry::Guard::Open, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace kiln_batches

// Each spec stays in its own namespace so that Field, kInputs and kActions can repeat without
// clashing; other code reaches the specs through these references.
const industry::DialogSpec<VeterinaryVaccinationCard>& kVaccinationCardsRegister = vaccination_cards::kSpec;
const industry::DialogSpec<ThirdPartyPalletStorageLot>& kStorageBillingRegister = storage_billing::kSpec;
const industry::DialogSpec<SawmillRecoveryKilnBatch>& kKilnBatchesRegister = kiln_batches::kSpec;

} // namespace zuvenika
