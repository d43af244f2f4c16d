/*
 * Builds the scrap-buying dialog, in which money goes out and stock comes in. The form's weights
 * and rate are bound to a ticket, balePrice then adds a resale price, and the vault pays the
 * collector and takes in the material under a voucher. The list recomputes net weight and payout
 * from each stored ticket. The order matters: the resale price is derived from the buying rate, so
 * the form has to be read before it and the posting done after it.
 */
#include "pages/inventory/industry/construction/ScrapMetalWeighInRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <algorithm>

namespace zuvenika {

namespace {

using industry::fixed;
using industry::money;

} // namespace

namespace scrap_weigh_in {

using Ticket = ScrapMetalWeighInTicket;
// Room and Mode name the two payment inputs. They keep the numbering complete but have no line in
// kBindings, as they are not written to the ticket there.
enum Field { Collector, Material, Gross, Deduction, Rate, Room, Mode };

// The sorted stock is priced at the buying rate and its margin.
bool balePrice(RegisterDialog&, Ticket& t)
{
    // A buying rate of 800 gives a selling price of 1,040 per kg. The form has no input for this
    // price, and any value already on the ticket is overwritten.
    t.bale_sell_price_per_kg = t.buy_rate_per_net_kg * 1.3;
    // There is no ground for refusal here, so the step reports success whatever the rate; checks
    // belong to the post.
    return true;
}

// clang-format off
constexpr RegisterAction kWeigh = industry::primaryAction("  Weigh && Pay Collector");
// The chosen label is stored as the ticket's material category, so changing a label would split
// one material over two names.
constexpr RegisterChoice kMaterials[] = {
    {"Bright Copper Wire"}, {"Cast Aluminum"}, {"Heavy Melting Steel"}, {"PET Clear Bales"}, {"Brass & Radiators"}};
// The deduction is a percentage of up to 80, not a weight, so some net weight is left to pay for.
// The payment mode and the button are placed on row 1, below the figures.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Collector / Supplier Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .choices = kMaterials, .caption = "Material"},
    {.kind = FieldKind::Number, .minimum = 0.5, .maximum = 500000, .start = 100, .suffix = " kg gross", .caption = "Gross Weight"},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 80, .start = 5, .suffix = "% tare/moisture", .caption = "Tare & Moisture"},
    // Named beside its box, not inside the figure.
    {.kind = FieldKind::Number, .label = "Buy/kg:", .minimum = 1, .maximum = 50000, .start = 800, .groupDigits = true},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kWeigh}};
constexpr RecordBinding<Ticket> kBindings[] = {
    {Collector, &Ticket::collector_name}, {Material, &Ticket::material_category, RecordRead::Shown},
    {Gross, &Ticket::gross_weight_kg}, {Deduction, &Ticket::contamination_or_moisture_pct},
    {Rate, &Ticket::buy_rate_per_net_kg}, {RecordSource::Currency, &Ticket::currency}};
// Net weight comes from scrapNetKg in both columns that use it, so the weight shown and the weight
// paid for cannot differ.
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number}},
    {{"Collector & Material", ColumnFit::Stretch}, {.member = &Ticket::collector_name, .joined = &Ticket::material_category}},
    {{"Gross \u2192 Net kg"}, {.text = [](const Ticket& t) { return QStringLiteral("%1 \u2192 %2 kg (-%3%)")
         .arg(fixed(t.gross_weight_kg, 1), fixed(scrapNetKg(t), 1), fixed(t.contamination_or_moisture_pct, 1)); }}},
    {{"Collector Payout (GL 1200)"}, {.text = [](const Ticket& t) {
         // A negative rate counts as 0, so a ticket with one shows no negative payout. With 95 kg
         // net at 800, the cell shows 76,000.
         return money(std::max(t.buy_rate_per_net_kg, 0.0) * scrapNetKg(t), t.currency, 2); }}},
    {{"Voucher Ref"}, {.text = &industry::documentCell<Ticket, &Ticket::expense_voucher_ref>}}};
// The prepare step belongs to this action and runs for the posting, unlike a prepare set on the
// whole register. The detail's %1 is the voucher's reference.
constexpr RecordAction<Ticket> kActions[] = {{.button = &kWeigh, .prepare = &balePrice,
    .post = &inventory_register::paidOut<Ticket, &ConstructionVault::weighAndPayoutScrapCollector>, .refusedTitle = "Scrap Weigh-In Blocked",
    .doneTitle = {"Scrap Paid \u2014 %1", &Ticket::ticket_number},
    .doneDetail = {.format = "Voucher %1 + Stock Taken In", .posted = true}, .pageChanges = true}};

// The list comes from a free function that needs the vault and the tenant, hence a lambda in place
// of a member pointer. It captures nothing, which lets it stand in a constinit object.
constinit const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::compactFrame({.open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::scrapMetalTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Ticket>(sharedScrapMetalWeighInTickets(d.face<VaultCore>(), d.tenant())); }}, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace scrap_weigh_in

// Gives the spec a name that other source files can link to, since a const object at namespace
// scope is otherwise local to this one.
const industry::DialogSpec<ScrapMetalWeighInTicket>& kScrapMetalWeighInRegister = scrap_weigh_in::kSpec;

ZUVENIKA_REGISTER_RUN(kScrapMetalWeighInRegister);

} // namespace zuvenika
