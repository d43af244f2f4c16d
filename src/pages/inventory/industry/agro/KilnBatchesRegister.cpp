/*
 * Runs timber batches through two steps in one dialog: loading a kiln, then probing the moisture
 * until the batch may go to the yard. The form above the grid creates a batch. Each row still in
 * the kiln offers a probe button that opens a small sheet, and the typed reading goes to the
 * vault, which decides on the release. The batch's status links the two steps, as it decides
 * whether the button is offered.
 */
#include "pages/inventory/industry/agro/KilnBatchesRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace kiln_batches {

using Batch = SawmillRecoveryKilnBatch;
// Positions in kInputs, for loading a batch. The probe sheet has its own numbering and does not
// use these.
enum Field { Species, Logs, Sawn, Moisture, Load };
// Grid positions, in the order of kColumns. KilnAction is 4, the fifth column, and tells the probe
// action where to draw its button, so a column added before it must be added here too.
enum Column { Number, SpeciesGrade, Yield, MoistureTarget, KilnAction };

// Decides whether a row offers the probe. It compares the stored status text, so any other status,
// an empty one included, counts as no longer in the kiln.
bool inKiln(const Batch& b)
{
    return b.status == QLatin1String(kSawmillRecoveryKilnBatchInKilnSeasoning);
}

// The probe's reading is stored whatever it reads; only a dry enough batch leaves for the yard.
bool probe(RegisterDialog& d, Batch& b, QString* error)
{
    // By now current_moisture_percent holds the reading just typed, put there by kProbeBindings.
    // Just the id and that reading are sent from the record, so no other change to b would reach
    // the store.
    return d.face<AgroVault>().updateKilnMoistureOrReleaseToYard(d.tenant(), b.id, b.current_moisture_percent, true, error);
}

// clang-format off
constexpr RegisterAction kLoad = industry::primaryAction("  Load Kiln");
// In a Qt button's text a doubled ampersand shows as one, while a single one would mark a shortcut
// key.
constexpr RegisterAction kProbe{.text = "Test MC && Release", .look = RegisterAction::Look::Primary};
// The opening figures, 10 m³ of logs and 6.2 m³ sawn, stand for a yield of 62 %. Both minimums are
// above zero, so the form cannot enter a batch without logs to divide by.
constexpr RegisterField kInputs[] = {
    {.text = "Timber Species & Grade (e.g. Cypress Structural 4\u00D72)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Logs: ", .minimum = 0.5, .maximum = 99999, .start = 10, .suffix = " m\u00B3"},
    {.kind = FieldKind::Number, .text = "Sawn: ", .minimum = 0.1, .maximum = 99999, .start = 6.2, .suffix = " m\u00B3"},
    {.kind = FieldKind::Number, .text = "Moisture Content: ", .minimum = 4, .maximum = 60, .start = 22, .decimals = 1, .suffix = "%"},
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
// The 0 is the first input of kProbeFields, not Species from Field. The reading overwrites the
// batch's current moisture, the same member that the loading form fills.
constexpr RecordBinding<Batch> kProbeBindings[] = {{0, &Batch::current_moisture_percent}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number, .look = CellLook::Number}},
    {{"Species & Grade", ColumnFit::Stretch}, {.member = &Batch::species_and_grade}},
    {{"Sawn / Logs (Yield %)"}, {.text = [](const Batch& b) {
         // The three texts are filled in by one arg call, which replaces all markers in a single
         // pass. The last percent sign is followed by a bracket, so it stays as plain text.
         return QStringLiteral("%1 / %2 m\u00B3 (%3%)").arg(industry::fixed(b.sawn_timber_output_cubic_m, 1),
             industry::fixed(b.roundwood_input_cubic_m, 1), industry::fixed(sawmillRecoveryPercent(b), 1)); }}},
    {{"Moisture vs Target"}, {.text = [](const Batch& b) {
         // The target is read from each batch and not written as a fixed 12, so a row shows the
         // limit stored with it.
         return QStringLiteral("%1% (Target <= %2%)").arg(industry::fixed(b.current_moisture_percent, 1),
                                                          industry::fixed(b.target_kiln_moisture_percent, 1)); }}},
    {{"Kiln Action", ColumnFit::Painted}}};
// The first action saves a new batch from the form. The second works on an existing row, tied to
// its column, its sheet and inKiln, and it alone marks the page as changed, since loading a kiln
// puts nothing in the yard yet.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kLoad, .saveWithError = &AgroVault::logSawmillRecoveryBatch,
     .refusedTitle = "Sawmill Batch Blocked",
     .doneTitle = {"Kiln Batch Loaded \u2014 %1", &Batch::batch_number},
     .doneDetail = {"%1", &Batch::species_and_grade}},
    // A refused probe reads the list again: the store keeps the reading, and the row shows it.
    {.button = &kProbe, .column = KilnAction, .offered = &inKiln, .doneText = "\u2713 In Retail Stock",
     .sheet = &kProbeSheet, .sheetForm = kProbeBindings, .store = &probe, .refusedTitle = "Kiln Gate Blocked",
     .fallback = "Nothing was changed.",
     .doneTitle = {"Released to Retail Yard \u2014 %1", &Batch::batch_number},
     .doneDetail = {"%1", &Batch::species_and_grade}, .pageChanges = true}};

// This spec uses the card frame with a header text and taller rows, which leave room for the
// button painted in the last column.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1000, 620},
        .headerText = "Roundwood Input (m\u00B3) -> Sawn Timber Recovery %, Kiln Moisture Target % Gate & Retail Yard "
                      "Release",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 44, .family = &FamilyRegistry::sawmillKilnBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getSawmillKilnBatches},
    .guard = industry::Guard::Open, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace kiln_batches

const industry::DialogSpec<SawmillRecoveryKilnBatch>& kKilnBatchesRegister = kiln_batches::kSpec;

ZUVENIKA_REGISTER_RUN(kKilnBatchesRegister);

} // namespace zuvenika
