/*
 * Sets up the window that buys raw comb from a beekeeper and takes the bottled honey into stock.
 * One button sends the form's values through payAndBottle to AgroVault, which handles the moisture
 * check, the payout and the jars in a single call. Money goes out here, so the document that comes
 * back is an expense bill, and its reference ends up in the closing message.
 */
#include "pages/inventory/industry/agro/ApiaryHoneyRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace honey_batch {

using Honey = ApiaryHoneyExtractionBatch;
// Covers only the inputs that kBindings stores. The payment fields come after Rate in kInputs, so
// they do not shift these positions.
enum Field { Beekeeper, Comb, Extracted, Moisture, Rate };

bool payAndBottle(RegisterDialog& d, Honey& h, QString* posted, QString* error)
{
    ExpenseBill bill;
    // The payment method is read from the dialog because no binding stores it in the record.
    // kMPesa is also what payModeField is given in kInputs, so the two should change together.
    const bool stored = d.face<AgroVault>().extractHoneyQcPayAndBottleStock(d.tenant(), h, true,
                                                                  industry::chosenMethod(d, industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kBottle = industry::primaryAction("  Pass Moisture && Bottle Stock");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Beekeeper / Apiary Co-op", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Comb Weight", .minimum = 1, .maximum = 50000, .start = 80, .suffix = " kg comb"},
    {.kind = FieldKind::Number, .text = "Honey Weight", .minimum = 1, .maximum = 50000, .start = 60, .suffix = " kg honey"},
    {.kind = FieldKind::Measured, .label = "Moisture", .minimum = 10, .maximum = 35, .suffix = "% H2O"},
    {.kind = FieldKind::Number, .label = "Buy/kg:", .minimum = 50, .maximum = 5000, .start = 450, .groupDigits = true},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBottle}};
constexpr RecordBinding<Honey> kBindings[] = {
    {Beekeeper, &Honey::beekeeper_or_apiary_name}, {Comb, &Honey::raw_comb_delivered_kg},
    {Extracted, &Honey::extracted_clean_honey_kg}, {Moisture, &Honey::moisture_refractometer_pct},
    {Rate, &Honey::buy_rate_per_raw_comb_kg}, {RecordSource::Currency, &Honey::currency}};
constexpr RecordColumn<Honey> kColumns[] = {
    {{"Batch #"}, {.member = &Honey::batch_number}},
    {{"Apiary & Floral Origin", ColumnFit::Stretch},
     {.member = &Honey::beekeeper_or_apiary_name, .joined = &Honey::floral_source_and_region}},
    {{"Moisture QC"}, {.text = [](const Honey& h) {
         return industry::measuredMark(h.moisture_refractometer_pct, 1, "%", industry::passesGate(h)); }}},
    {{"Beekeeper Payout"}, {.text = [](const Honey& h) {
         // The payout follows the raw comb, not the extracted honey: 80 kg at 450 pays 36,000 even
         // if only 60 kg of honey came out. Each factor is floored separately, since two negatives
         // multiplied together would otherwise show a positive payout.
         return industry::money(std::max(h.raw_comb_delivered_kg, 0.0) * std::max(h.buy_rate_per_raw_comb_kg, 0.0),
                                h.currency); }}},
    {{"Bottled Jars Taken In"}, {.text = [](const Honey& h) {
         return QStringLiteral("%1 \u00D7 %2g jars").arg(apiaryHoneyJars(h)).arg(industry::fixed(h.jar_net_weight_grams, 0)); }}}};
constexpr RecordAction<Honey> kActions[] = {{.button = &kBottle, .post = &payAndBottle,
    .refusedTitle = "Honey Moisture QC Blocked", .doneTitle = {"Honey Bottled \u2014 %1", &Honey::batch_number},
    .doneDetail = {.madePosted = [](const RegisterDialog&, const Honey& h, const QString& voucher) {
         // voucher is the reference payAndBottle wrote to posted. It is filled in last, so a
         // percent sign inside it cannot be taken for a marker.
         return QStringLiteral("%1 jars added \u00B7 Paid %2").arg(apiaryHoneyJars(h)).arg(voucher); }},
    .pageChanges = true}};

// constinit makes the compiler reject a spec that would need run-time initialisation, so it is
// ready before any dynamic initialiser can look at it.
constinit const industry::DialogSpec<Honey> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::apiaryHoneyBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getApiaryHoneyBatches},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace honey_batch

const industry::DialogSpec<ApiaryHoneyExtractionBatch>& kApiaryHoneyRegister = honey_batch::kSpec;

ZUVENIKA_REGISTER_RUN(kApiaryHoneyRegister);

} // namespace zuvenika
