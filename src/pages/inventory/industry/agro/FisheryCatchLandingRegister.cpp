/*
 * Builds the dialog in which a boat's catch is weighed, paid for and turned into fillet stock,
 * almost wholly from constant tables. The form fills a landing record through the bindings, the
 * single action adds the fillet price and hands the record to the vault, and the grid lists the
 * stored landings with the payout worked out again from weight and rate. All tables meet in one
 * spec, which other code reaches through the reference at the end.
 */
#include "pages/inventory/industry/agro/FisheryCatchLandingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace fishery_landing {

using Landing = FisheryCatchLandingFilletBatch;
// These are positions in kInputs, used by kBindings, so inserting or moving an input means
// changing both. The payment inputs and the button come after Rate and need no name here.
enum Field { Boat, Species, Whole, Loss, Rate };

// The fillets sell at a fixed markup over what the whole fish cost.
bool priceFillets(RegisterDialog&, Landing& l)
{
    // At a buy rate of 320 this gives 320 * 2.4 = 768 per kilo of fillet. The markup is on the
    // whole-fish rate, so the gutting loss does not enter into it. No input holds this price, so
    // it must be set before payBoat stores the record.
    l.fillet_sell_price_per_kg = l.buy_rate_per_whole_kg * 2.4;
    return true;
}

bool payBoat(RegisterDialog& d, Landing& l, QString* posted, QString* error)
{
    // Filled by the vault through its pointer. Its number is copied out even after a refusal, so
    // the returned flag, not the text in posted, tells whether the landing was stored.
    ExpenseBill bill;
    // The payment method is read from the dialog here because it has no binding to the record. The
    // same kMPesa is given to the payment input in kInputs, so change the two together.
    const bool stored = d.face<AgroVault>().weighFishLandingPayoutAndIntakeFillets(d.tenant(), l,
                                                                         industry::chosenMethod(d, industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kLand = industry::primaryAction("  Weigh && Pay Catch");
constexpr RegisterChoice kSpecies[] = {
    {"Nile Perch"}, {"Red Snapper"}, {"Tilapia Whole"}, {"Yellowfin Tuna"}, {"Kingfish"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Boat / Fisherman Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kSpecies, .caption = "Species"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500000, .start = 200, .suffix = " kg whole", .caption = "Whole Weight"},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 75, .start = 35, .suffix = "% gut/ice", .caption = "Gut & Ice Loss"},
    // Named beside its box, not inside the figure.
    {.kind = FieldKind::Number, .label = "Buy/kg:", .minimum = 10, .maximum = 50000, .start = 320, .groupDigits = true},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kLand}};
// The currency has no input either: it is bound from a record source instead of a form position.
constexpr RecordBinding<Landing> kBindings[] = {
    {Boat, &Landing::boat_or_fisherman_name}, {Species, &Landing::species_name, RecordRead::Shown},
    {Whole, &Landing::whole_catch_gross_kg}, {Loss, &Landing::ice_and_gutting_loss_pct},
    {Rate, &Landing::buy_rate_per_whole_kg}, {RecordSource::Currency, &Landing::currency}};
constexpr RecordColumn<Landing> kColumns[] = {
    {{"Landing #"}, {.member = &Landing::landing_number}},
    {{"Boat & Species", ColumnFit::Stretch},
     {.member = &Landing::boat_or_fisherman_name, .joined = &Landing::species_name}},
    {{"Whole -> Cold Fillets"}, {.text = [](const Landing& l) {
         return QStringLiteral("%1 kg -> %2 kg fillets")
             .arg(industry::fixed(l.whole_catch_gross_kg, 1), industry::fixed(fisheryFilletKg(l), 1)); }}},
    {{"Boat Payout (GL 5000)"}, {.text = [](const Landing& l) {
         // The boat is paid for the whole weight, before any loss: 200 kg at 320 is 64,000. Each
         // factor is raised to zero on its own, as two negative values would otherwise multiply
         // into a positive payout.
         return industry::money(std::max(l.whole_catch_gross_kg, 0.0) * std::max(l.buy_rate_per_whole_kg, 0.0),
                                l.currency); }}},
    {{"Voucher Ref"}, {.text = &industry::documentCell<Landing, &Landing::payout_voucher_ref>}}};
// The voucher number that payBoat writes to posted fills the %1 of the closing message.
constexpr RecordAction<Landing> kActions[] = {{.button = &kLand, .prepare = &priceFillets, .post = &payBoat,
    .refusedTitle = "Landing Blocked", .doneTitle = {"Catch Landed \u2014 %1", &Landing::landing_number},
    .doneDetail = {.format = "Voucher %1 + Fillets Taken In", .posted = true}, .pageChanges = true}};

// constinit makes the build fail if the spec ever needs run-time set-up, so code in other files
// can use it during start-up without depending on initialisation order.
constinit const industry::DialogSpec<Landing> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::fisheryCatchLandings}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getFisheryCatchLandings},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace fishery_landing

const industry::DialogSpec<FisheryCatchLandingFilletBatch>& kFisheryCatchLandingRegister = fishery_landing::kSpec;

ZUVENIKA_REGISTER_RUN(kFisheryCatchLandingRegister);

} // namespace zuvenika
