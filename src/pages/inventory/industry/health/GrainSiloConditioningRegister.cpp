/*
 * Describes the dialog that invoices a grain lot for conditioning once its moisture and aflatoxin
 * readings pass the gate. The form supplies the client, the tonnage and both readings, and the
 * button hands the record to the vault, which verifies and bills it in one call. The table shows
 * each lot's readings with the gate's verdict, its fee and its invoice number.
 */
#include "pages/inventory/industry/health/GrainSiloConditioningRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace grain_silo {

using Lot = GrainSiloConditioningLot;
// Positions in kInputs, used by kBindings; the button at 4 has no name because nothing looks it
// up.
enum Field { Client, Tons, Moisture, Aflatoxin };

// Both lab readings, marked together: the gate holds the lot to both.
QString labReadings(const Lot& l)
{
    // The readings are rounded for display only, as 12.5 and 4 become "12.5% · 4.0 ppb". The gate
    // gets the record itself, so a reading slightly past a limit can look equal to it and still
    // fail. The limits belong to passesGate and are not repeated here.
    return industry::evidenceMark(QStringLiteral("%1% \u00B7 %2 ppb")
                                      .arg(industry::fixed(l.final_moisture_percent, 1),
                                           industry::fixed(l.aflatoxin_ppb_level, 1)),
                                  industry::passesGate(l));
}

// clang-format off
// The commodity, the silo and the rate per ton are the record's own.
constexpr RegisterAction kBill = industry::primaryAction("  Verify Lab && Bill Silo");
// The tonnage starts at 80, but the two measured readings are given no start value: they have to
// come from the lab. Their minimum and maximum bound what can be entered and are not the gate's
// limits.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Grain Miller / Trader Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Tonnage", .minimum = 0.5, .maximum = 50000, .start = 80, .suffix = " MT"},
    {.kind = FieldKind::Measured, .label = "Moisture", .minimum = 5, .maximum = 30, .suffix = "% moist"},
    {.kind = FieldKind::Measured, .label = "Aflatoxin", .minimum = 0, .maximum = 100, .suffix = " ppb"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::miller_or_trader_client}, {Tons, &Lot::metric_tons_conditioned},
    {Moisture, &Lot::final_moisture_percent}, {Aflatoxin, &Lot::aflatoxin_ppb_level},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Silo Lot #"}, {.member = &Lot::silo_lot_number}},
    {{"Miller & Silo Tower", ColumnFit::Stretch},
     {.member = &Lot::miller_or_trader_client, .joined = &Lot::grain_commodity_and_silo}},
    {{"Moisture / Aflatoxin"}, {.text = &labReadings}},
    {{"Conditioning Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kGrainSiloPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// A successful post yields the invoice number that fills %1 in the message; a refusal shows the
// gate's title instead.
constexpr RecordAction<Lot> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&HealthVault::verifyLabAndBillGrainSiloLot>,
    .refusedTitle = "Grain Aflatoxin & Moisture Gate Blocked",
    .doneTitle = {"Grain Lot Cleared \u2014 %1", &Lot::silo_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::grainSiloConditioningLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &HealthVault::sharedGrainSiloConditioningLots},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace grain_silo

const industry::DialogSpec<GrainSiloConditioningLot>& kGrainSiloConditioningRegister = grain_silo::kSpec;

ZUVENIKA_REGISTER_RUN(kGrainSiloConditioningRegister);

} // namespace zuvenika
