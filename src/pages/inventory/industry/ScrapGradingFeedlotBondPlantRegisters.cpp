/*
 * Describes five registers: scrap bought by weight, graded produce, feedlot harvests, bonded
 * customs lots and plant hire. The first two pay people, so their postings return an expense bill;
 * ex-bond releases and plant hire return an invoice, and harvests return no document. In each
 * namespace the form values are bound into a record, an optional prepare step completes it, and a
 * store call writes it. Where a row offers a second step, such as a bonus or a partial release, a
 * small predicate on the record decides whether its button appears. The first three registers also
 * refresh the inventory page after their main action.
 */
#include "pages/inventory/industry/ScrapGradingFeedlotBondPlantRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace {

using industry::fixed;
using industry::money;

// A payout posted as a paid bill by the way of paying the form shows (M-Pesa where it offers none):
// the bill's reference is the one the toast names.
template <typename R, bool (VaultDatabase::*call)(const QString&, R&, const QString&, ExpenseBill*, QString*)>
bool paidOut(RegisterDialog& d, R& r, QString* posted, QString* error)
{
    // The bill is a local that the store call fills, and its reference is copied out before it
    // goes away.
    ExpenseBill bill;
    // The store method is a template argument, so each use becomes an ordinary function whose
    // address fits the post slot of an action table.
    const bool stored = (d.store().*call)(d.tenant(), r, industry::chosenMethod(d, industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// Before the first fill: the name field at `field`, whose short hint shows whole beside the row's
// other inputs on a laptop's screen, says in its tip what it is for in full.
template <int field, const char* tip>
bool hintInTip(RegisterDialog& d)
{
    // The input at this position must be a text edit, since the pointer is used without a check.
    // The bytes are read as UTF-8.
    d.fields().edit(field)->setToolTip(QString::fromUtf8(tip));
    return true;
}

// These are named arrays because a string literal cannot itself be a template argument, which is
// how hintInTip receives its text.
constexpr char kGrowerTip[] = "Smallholder Grower / Outgrower Name";
constexpr char kHouseTip[] = "Flock / Feedlot House Name (e.g. Broiler House B)";
constexpr char kClientTip[] = "Contractor / Project Client";

} // namespace

namespace scrap_weigh_in {

using Ticket = ScrapMetalWeighInTicket;
// Room and Mode stand for the two payment entries in kInputs. Neither is bound to the ticket, as
// the way of paying is passed to the store separately.
enum Field { Collector, Material, Gross, Deduction, Rate, Room, Mode };

// The sorted stock is priced at the buying rate and its margin.
bool balePrice(RegisterDialog&, Ticket& t)
{
    // A buying rate of 800 gives a selling price of 1,040 per kg. The rate must already have been
    // read from the form, so this belongs in the prepare step, ahead of the posting.
    t.bale_sell_price_per_kg = t.buy_rate_per_net_kg * 1.3;
    return true;
}

// clang-format off
constexpr RegisterAction kWeigh = industry::primaryAction("  Weigh && Pay Collector");
constexpr RegisterChoice kMaterials[] = {
    {"Bright Copper Wire"}, {"Cast Aluminum"}, {"Heavy Melting Steel"}, {"PET Clear Bales"}, {"Brass & Radiators"}};
// The payment mode and the button are placed in row 1, below the weighing inputs. The label and
// choices for paying come from shared helpers, so a change to them reaches other registers too.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Collector / Supplier Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kMaterials},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 500000, .start = 100, .suffix = " kg gross"},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 80, .start = 5, .suffix = "% tare/moisture"},
    // Named beside its box, not inside the figure.
    {.kind = FieldKind::Number, .label = "Buy/kg:", .minimum = 1, .maximum = 50000, .start = 800, .groupDigits = true},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kWeigh}};
// The material is read as the text shown, so rewording an entry in kMaterials changes what new
// tickets store while older ones keep the former words.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Collector, &Ticket::collector_name}, {Material, &Ticket::material_category, RecordRead::Shown},
    {Gross, &Ticket::gross_weight_kg}, {Deduction, &Ticket::contamination_or_moisture_pct},
    {Rate, &Ticket::buy_rate_per_net_kg}, {RecordSource::Currency, &Ticket::currency}};
// The net weight comes from scrapNetKg in both the weight cell and the payout cell, so the two
// agree within a row.
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Collector & Material", ColumnFit::Stretch}, {.member = &Ticket::collector_name, .joined = &Ticket::material_category}},
    {{"Gross \u2192 Net kg"}, {.text = [](const Ticket& t) { return QStringLiteral("%1 \u2192 %2 kg (-%3%)")
         .arg(fixed(t.gross_weight_kg, 1), fixed(scrapNetKg(t), 1), fixed(t.contamination_or_moisture_pct, 1)); }}},
    {{"Collector Payout (GL 1200)"}, {.text = [](const Ticket& t) {
         // A negative rate counts as 0, so a payout is not shown below zero. At 800 per kg, a net
         // of 95 kg shows 76,000.
         return money(std::max(t.buy_rate_per_net_kg, 0.0) * scrapNetKg(t), t.currency, 2); }}},
    {{"Voucher Ref"}, {.text = &industry::documentCell<Ticket, &Ticket::expense_voucher_ref>}}};
// The selling price is set by balePrice first, and paidOut then sends the completed ticket, with
// the chosen way of paying, to the store.
constexpr RecordAction<Ticket> kActions[] = {{.button = &kWeigh, .prepare = &balePrice,
    .post = &paidOut<Ticket, &VaultDatabase::weighAndPayoutScrapCollector>, .refusedTitle = "Scrap Weigh-In Blocked",
    .doneTitle = {"Scrap Paid \u2014 %1", &Ticket::ticket_number},
    .doneDetail = {.format = "Voucher %1 + Stock Taken In", .posted = true}, .pageChanges = true}};

// The rows are fetched by a lambda because the source is a free function taking the store and the
// tenant, not a member of VaultDatabase.
const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::compactFrame({.title = "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::scrapMetalTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Ticket>(sharedScrapMetalWeighInTickets(d.store(), d.tenant())); }}, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace scrap_weigh_in

namespace produce_grading {

using Ticket = FactoryProduceGradingTicket;
enum Field { Grower, Crop, Gross, Moisture, Advance };
// GrowerColumn and AdvanceColumn carry a suffix because Grower and Advance are already enumerators
// of Field in this namespace. Settlement is 5, the last entry of kColumns, and the bonus button is
// placed by it.
enum Column { Number, GrowerColumn, Net, AdvanceColumn, Bonus, Settlement };

// Every ticket of this desk accrues the factory's season bonus of 18 per net kg.
bool seasonBonus(RegisterDialog&, Ticket& t)
{
    // The form has no input for the bonus rate, so it is set here after the form is read and
    // before the ticket is posted.
    t.accrued_bonus_pool_per_net_kg = 18;
    return true;
}

bool bonusOwed(const Ticket& t)
{
    // Any status other than this exact text counts as owed, an empty one included, so the spelling
    // must match what the store writes.
    return t.status != QLatin1String("bonus_settled");
}

bool settleBonus(RegisterDialog& d, Ticket& t, QString* posted, QString* error)
{
    // The ticket's id is what identifies the bonus to settle; the amount is not passed from the
    // row. As in paidOut, the bill's reference is handed back even when the call fails, so the
    // result decides.
    ExpenseBill bill;
    const bool stored =
        d.store().settleFactoryGrowerBonus(d.tenant(), t.id, QString::fromUtf8(industry::kMPesa), &bill, error);
    *posted = bill.ref_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kGrade = industry::primaryAction("  Grade && Pay Advance");
constexpr RegisterAction kPayBonus{.text = "Pay Bonus", .look = RegisterAction::Look::Plain, .height = 30};
constexpr RegisterChoice kCrops[] = {{"Grade A Green Tea Leaf"}, {"AA Parchment Coffee"}, {"Grade 1 Macadamia Nut-in-Shell"}};
// The hint for the grower is kept short because the input shares one row with five others; the
// longer wording is put into its tip before the first fill.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Outgrower name", .stretch = 1,
     .width = RegisterField::Width::Expanding, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kCrops},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500000, .start = 200, .suffix = " kg gross"},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 70, .start = 8, .suffix = "% moisture"},
    {.kind = FieldKind::Number, .text = "Adv/kg: ", .minimum = 1, .maximum = 10000, .start = 24},
    {.kind = FieldKind::Action, .action = &kGrade}};
// The crop is stored as the words on the screen, so kCrops doubles as the list of grades written
// to new tickets.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Grower, &Ticket::grower_name}, {Crop, &Ticket::crop_grade, RecordRead::Shown},
    {Gross, &Ticket::gross_delivered_kg}, {Moisture, &Ticket::moisture_tare_pct},
    {Advance, &Ticket::initial_advance_per_net_kg}, {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Grower & Grade", ColumnFit::Stretch}, {.member = &Ticket::grower_name, .joined = &Ticket::crop_grade}},
    {{"Net Graded kg"}, {.text = [](const Ticket& t) { return fixed(factoryNetKg(t), 1) + QStringLiteral(" kg"); }}},
    {{"Advance Paid"}, {.text = [](const Ticket& t) {
         // An advance of 24 per kg on 184 net kg shows 4,416. The net figure is the same one shown
         // in the column before it.
         return money(std::max(t.initial_advance_per_net_kg, 0.0) * factoryNetKg(t), t.currency); }}},
    {{"Accrued Bonus"}, {.text = [](const Ticket& t) { return money(factoryBonus(t), t.currency); }}},
    {{"Bonus Settlement", ColumnFit::Painted}, {.text = [](const Ticket& t) {
         // While the bonus is owed the cell has no text, leaving the place to the Pay Bonus
         // button; afterwards it shows a tick and the voucher.
         return bonusOwed(t) ? QString() : QStringLiteral("\u2713 ") + t.bonus_voucher_ref; }}}};
// Both actions return a bill reference, but the first works on a new ticket from the form and the
// second on the ticket of the clicked row. Keeping the rows lets the second update its row in
// place of starting the table over.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kGrade, .prepare = &seasonBonus,
     .post = &paidOut<Ticket, &VaultDatabase::gradeProducePayAdvanceAndAccrueBonus>, .refusedTitle = "Grading Blocked",
     .doneTitle = {"Produce Graded \u2014 %1", &Ticket::ticket_number},
     .doneDetail = {.format = "Advance %1", .posted = true}, .pageChanges = true},
    // The bonus changes no stock: the page behind is left as it is.
    {.button = &kPayBonus, .column = Settlement, .offered = &bonusOwed, .keepRows = true, .post = &settleBonus,
     .refusedTitle = "Bonus Blocked", .fallback = "Nothing was changed.", .doneTitle = {"Grower Bonus Paid"},
     .doneDetail = {.format = "Voucher %1", .posted = true}}};

// The frame, the list and the store calls all share the ticket type, and the tip step is tied to
// the Grower position.
const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::compactFrame({.title = "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::factoryGradingTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Ticket>(sharedFactoryProduceGradingTickets(d.store(), d.tenant())); }, .prepare = &hintInTip<Grower, kGrowerTip>}, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace produce_grading

namespace feedlot_batches {

using Batch = LivestockFeedlotFcrBatch;
// Heads and Deaths are positions of whole-number inputs, matching the integer members they are
// bound to.
enum Field { House, Heads, Deaths, Feed, LiveWeight };

int survivors(const Batch& b)
{
    // With 500 heads and 15 deaths, 485 survive. Negative deaths count as 0, and more deaths than
    // heads gives 0 survivors.
    return std::max(b.initial_head_count - std::max(b.mortality_count, 0), 0);
}

double mortalityPercent(const Batch& b)
{
    // The check for at least one head keeps the division away from zero, and an empty batch
    // reports 0 %. Multiplying by 100.0 first makes the division a floating one: 15 of 500 gives
    // 3.0, where integers would lose the fraction.
    return b.initial_head_count >= 1 ? std::max(b.mortality_count, 0) * 100.0 / b.initial_head_count : 0;
}

bool harvest(RegisterDialog& d, Batch& b, QString* error)
{
    // A harvest produces stock and no document, so it reports success and an error text alone.
    return d.store().enrollOrHarvestLivestockFcrBatch(d.tenant(), b, true, error);
}

// clang-format off
constexpr RegisterAction kHarvest = industry::primaryAction("  Compute FCR && Harvest Stock");
// The weight per head spans 0.2 to 1,200 kg so that one form serves both poultry and cattle.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Flock / house name", .stretch = 1,
     .width = RegisterField::Width::Expanding, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .minimum = 10, .maximum = 1000000, .start = 500, .suffix = " heads"},
    {.kind = FieldKind::Whole, .minimum = 0, .maximum = 100000, .start = 15, .suffix = " mort"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000000, .start = 1850, .suffix = " kg feed"},
    {.kind = FieldKind::Number, .minimum = 0.2, .maximum = 1200, .start = 2.1, .suffix = " kg/head"},
    {.kind = FieldKind::Action, .action = &kHarvest}};
constexpr RecordBinding<Batch> kBindings[] = {
    {House, &Batch::flock_or_herd_title}, {Heads, &Batch::initial_head_count}, {Deaths, &Batch::mortality_count},
    {Feed, &Batch::total_feed_consumed_kg}, {LiveWeight, &Batch::average_live_harvest_weight_kg},
    {RecordSource::Currency, &Batch::currency}};
// Each chained arg call fills the lowest marker left, so the order of the calls is the order of
// the numbers: survivors, heads, then the percentage. The percent sign after %3 is plain text.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Flock / Feedlot House", ColumnFit::Stretch}, {.member = &Batch::flock_or_herd_title}},
    {{"Survival & Mortality %"}, {.text = [](const Batch& b) { return QStringLiteral("%1 / %2 (%3% mort)")
         .arg(survivors(b)).arg(b.initial_head_count).arg(fixed(mortalityPercent(b), 1)); }}},
    {{"FCR (Feed / Live kg)"}, {.text = [](const Batch& b) {
         return fixed(livestockFeedConversionRatio(b), 2) + QStringLiteral(" FCR"); }}},
    // The dressing the yield was reckoned at: the stored share within 10 and 100 %.
    {{"Dressed Cold-Room Yield"}, {.text = [](const Batch& b) {
         // A stored share of 5 is shown as 10 and one of 120 as 100. The limits are repeated here
         // from the yield's own reckoning, so the two must be changed together.
         return QStringLiteral("\u2713 %1 kg taken in (%2 % dressing)")
             .arg(fixed(livestockDressedKg(b), 1), fixed(std::clamp(b.dressed_meat_recovery_pct, 10.0, 100.0), 0)); }}}};
constexpr RecordAction<Batch> kActions[] = {{.button = &kHarvest, .store = &harvest,
    .refusedTitle = "Feedlot Batch Blocked", .doneTitle = {"Flock Harvested \u2014 %1", &Batch::batch_number},
    .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
        // The ratio comes from the same helper as the table's column, so the message and the new
        // row show the same figure.
        return QStringLiteral("FCR %1 \u00B7 Stock Taken In").arg(fixed(livestockFeedConversionRatio(b), 2)); }},
    .pageChanges = true}};

// House is passed to the tip step as a position, so it has to go on naming a text input.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({.title = "Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::livestockFeedlotBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Batch>(sharedLivestockFeedlotBatches(d.store(), d.tenant())); }, .prepare = &hintInTip<House, kHouseTip>}, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace feedlot_batches

namespace bonded_lots {

using Lot = BondedCustomsWarehouseLot;
enum Field { Importer, CNumber, Units, Duty };
// Action is 5, the last column, and places the ex-bond button. ImporterColumn avoids a clash with
// Importer in the Field enum above.
enum Column { Number, ImporterColumn, Remaining, Exposure, Status, Action };

bool underBond(const Lot& l)
{
    // Units are doubles, so repeated releases can leave a tiny remainder. With this margin a lot
    // with 0.004 units left counts as cleared and offers no further release.
    return bondedUnitsRemaining(l) > 0.01;
}

// At most 50 units a release, of what remained when the row was drawn; the entry reference is the
// one the clerk typed into the prompt.
bool exBond(RegisterDialog& d, Lot& l, QString* posted, QString* error)
{
    FinancialDocument invoice;
    // A lot with 200 units remaining releases 50, and one with 30 remaining releases 30. The entry
    // reference is read from the record because the prompt has already written it there.
    const bool stored = d.store().releasePartialExBondCargoAndBill(
        d.tenant(), l.id, std::min(50.0, bondedUnitsRemaining(l)), l.last_ex_bond_entry_ref, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kRegister = industry::primaryAction("  + Register Bond Entry");
// The 50 in this label repeats the limit in exBond, so a change to one must be made in the other.
constexpr RegisterAction kExBond{.text = "Ex-Bond 50u", .look = RegisterAction::Look::Plain, .height = 30};
// The C-number is a starting value, not a hint, so it is written with the lot unless the clerk
// replaces it.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Importer Company Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "C-2026-MSA-44109"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 1000000, .start = 200, .suffix = " bonded units"},
    {.kind = FieldKind::Number, .text = "Duty/u: ", .minimum = 10, .maximum = 1000000, .start = 4200},
    {.kind = FieldKind::Action, .action = &kRegister}};
constexpr RegisterField kEntryFields[] = {{.kind = FieldKind::Text, .label = "Paid customs ex-bond entry ref:"}};
// The prompt has its own small form, shown before the release is posted, and its answer is marked
// as evidence for that release.
constexpr RegisterSheet kEntryPrompt{.minWidth = 440,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kEntryFields}, .evidence = true};
// The 0 is a position in kEntryFields, not in the main form, where 0 would be the importer.
constexpr RecordBinding<Lot> kEntryBindings[] = {{0, &Lot::last_ex_bond_entry_ref}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Importer, &Lot::importer_name}, {CNumber, &Lot::customs_entry_c_number}, {Units, &Lot::total_bonded_units},
    {Duty, &Lot::deferred_duty_per_unit}, {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Bond Lot #"}, {.member = &Lot::bond_lot_number, .look = CellLook::Number}},
    {{"Importer & C-Number", ColumnFit::Stretch}, {.text = [](const Lot& l) {
         // Passing both texts in one arg call fills the markers in a single pass, so an importer
         // whose name contains %2 is shown unchanged.
         return QStringLiteral("%1 (%2)").arg(l.importer_name, l.customs_entry_c_number); }}},
    {{"Remaining Under Bond"}, {.text = [](const Lot& l) {
         return QStringLiteral("%1 / %2").arg(fixed(bondedUnitsRemaining(l), 1), fixed(l.total_bonded_units, 1)); }}},
    {{"Deferred Duty Exposure"}, {.text = [](const Lot& l) {
         // For 200 units at 4,200 the exposure is 840,000; after a release of 50 it falls to
         // 630,000. A negative duty counts as 0.
         return money(bondedUnitsRemaining(l) * std::max(l.deferred_duty_per_unit, 0.0), l.currency); }}},
    {{"Status"}, {.member = &Lot::status}},
    {{"Action", ColumnFit::Painted}}};
// Registering saves the lot without a document, so its message shows the C-number. The release
// goes through the prompt first, then exBond, and its message names the invoice. Neither action
// asks for a page refresh, and the spec accordingly has none.
constexpr RecordAction<Lot> kActions[] = {
    {.button = &kRegister, .saveWithError = &VaultDatabase::registerBondedCustomsWarehouseLot,
     .refusedTitle = "Bond Entry Blocked", .doneTitle = {"Bond Entry Registered \u2014 %1", &Lot::bond_lot_number},
     .doneDetail = {"%1", &Lot::customs_entry_c_number}},
    {.button = &kExBond, .column = Action, .offered = &underBond, .doneText = "\u2713 Cleared", .keepRows = true,
     .sheet = &kEntryPrompt, .sheetForm = kEntryBindings, .post = &exBond, .refusedTitle = "Ex-Bond Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Ex-Bond Released"},
     .doneDetail = {.format = "Invoice %1", .posted = true}}};

// The prepare step treats the C-number as starting text, so it takes the CNumber position and
// needs that input to hold a value.
const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({.title = "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::bondedWarehouseLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Lot>(sharedBondedCustomsWarehouseLots(d.store(), d.tenant())); }, .prepare = &industry::startingTexts<true, CNumber>}};
// clang-format on

} // namespace bonded_lots

namespace plant_hire {

using Hire = HeavyPlantWetDryHireContract;
// Machine is the second position and is used by the prepare step as well as by the bindings.
enum Field { Client, Machine, Hours, Rate, LowLoader };

double hireTotal(const Hire& h)
{
    // Each part is floored at 0 by itself, so a negative one cannot reduce the others. Forty hours
    // at 6,500 and a low-loader fee of 45,000 make 305,000, before any diesel back-charge. The
    // diesel amount has no input on this form and comes from the record.
    return std::max(h.worked_hours_or_days, 0.0) * std::max(h.rate_per_hour_or_day, 0.0)
        + std::max(h.low_loader_mobilization_fee, 0.0) + std::max(h.site_diesel_backcharge_amount, 0.0);
}

// The sample machine shows whole; the client's hint goes to its tip.
bool machineWholeClientInTip(RegisterDialog& d)
{
    // The tip is set only when the first step succeeds, as && stops at a false result, and that
    // result is returned to the dialog.
    return industry::startingTexts<true, Machine>(d) && hintInTip<Client, kClientTip>(d);
}

// clang-format off
constexpr RegisterAction kClose = industry::primaryAction("  Close && Invoice Hire");
// The machine is prefilled text that will be written as it stands, while the client box starts
// empty and is cleared again after a write.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Contractor / client", .stretch = 1,
     .width = RegisterField::Width::Expanding, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "CAT 320D Excavator \u00B7 KHMA-552C", .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 40, .suffix = " hrs"},
    {.kind = FieldKind::Number, .text = "Rate/hr: ", .minimum = 500, .maximum = 500000, .start = 6500},
    {.kind = FieldKind::Number, .text = "Low-Loader: ", .minimum = 0, .maximum = 1000000, .start = 45000},
    {.kind = FieldKind::Action, .action = &kClose}};
constexpr RecordBinding<Hire> kBindings[] = {
    {Client, &Hire::contractor_client_name}, {Machine, &Hire::machine_and_reg}, {Hours, &Hire::worked_hours_or_days},
    {Rate, &Hire::rate_per_hour_or_day}, {LowLoader, &Hire::low_loader_mobilization_fee},
    {RecordSource::Currency, &Hire::currency}};
// The amount is reckoned from the record by hireTotal when the cell is made, so it is not read
// back from the invoice.
constexpr RecordColumn<Hire> kColumns[] = {
    {{"Contract #"}, {.member = &Hire::hire_contract_number}},
    {{"Contractor & Machine", ColumnFit::Stretch}, {.member = &Hire::contractor_client_name, .joined = &Hire::machine_and_reg}},
    {{"Hours Worked"}, {.text = [](const Hire& h) { return fixed(h.worked_hours_or_days, 1) + QStringLiteral(" hrs"); }}},
    {{"Hire + Mobilization"}, {.text = [](const Hire& h) { return money(hireTotal(h), h.currency, 2); }}},
    {{"Tax Invoice"}, {.text = &industry::documentCell<Hire, &Hire::invoice_doc_number>}}};
// This uses the general postWithDocument helper, which is told both the store call and which
// member of the document holds the number to announce. That spares the register a wrapper such as
// exBond.
constexpr RecordAction<Hire> kActions[] = {{.button = &kClose,
    .post = &postWithDocument<&VaultDatabase::closeAndBillHeavyPlantHireContract, &FinancialDocument::doc_number>,
    .refusedTitle = "Plant Hire Blocked", .doneTitle = {"Plant Hire Invoiced \u2014 %1", &Hire::hire_contract_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}}};

// No refreshPage is given, in keeping with the action, which does not set pageChanges.
const industry::DialogSpec<Hire> kSpec{.reg = {
    .frame = industry::compactFrame({.title = "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::heavyPlantHireContracts}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Hire>(sharedHeavyPlantHireContracts(d.store(), d.tenant())); }, .prepare = &machineWholeClientInTip}};
// clang-format on

} // namespace plant_hire

// These references give the five specs their public names and types. Every kSpec sits in its own
// namespace, so the equal names do not collide.
const industry::DialogSpec<ScrapMetalWeighInTicket>& kScrapMetalWeighInRegister = scrap_weigh_in::kSpec;
const industry::DialogSpec<FactoryProduceGradingTicket>& kFactoryProduceGradingRegister = produce_grading::kSpec;
const industry::DialogSpec<LivestockFeedlotFcrBatch>& kLivestockFeedlotRegister = feedlot_batches::kSpec;
const industry::DialogSpec<BondedCustomsWarehouseLot>& kBondedWarehouseRegister = bonded_lots::kSpec;
const industry::DialogSpec<HeavyPlantWetDryHireContract>& kHeavyPlantHireRegister = plant_hire::kSpec;

} // namespace zuvenika
