/*
 * Describes the weighbridge dialog as constant tables for the shared register code to run: what
 * the form asks, how the inputs fill a ticket, what a row shows and which store call the button
 * makes. A press fills a WeighbridgeTonnageTicket through kBindings, and kActions passes it to
 * ConstructionVault to be issued. The rows come from the same vault and kColumns turns them into
 * text. Inputs and bindings are tied by position, so their order matters.
 */
#include "pages/inventory/industry/construction/WeighbridgeRegister.h"

#include "core/MoneyText.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace weighbridge {

using Ticket = WeighbridgeTonnageTicket;
// Plate to Rate are positions in kInputs, counted from 0: Gross is 2 because the gross weight is
// the third entry. kBindings finds its inputs by these numbers, so a field inserted before Rate
// needs a name at the same place here, or the weights and the rate would land in the wrong
// members.
enum Field { Plate, Material, Gross, Tare, Rate, Weigh };
enum Column { Number, TipperMaterial, Weights, Billed, Receipt };

QString fixed(double value)
{
    // Two decimals without thousands separators keep the weights sum compact: 28.4 reads 28.40.
    return moneyText(value, {.decimals = 2, .grouped = false});
}

// clang-format off
constexpr RegisterAction kWeigh = industry::primaryAction("  Weigh && Dispatch");
constexpr RegisterChoice kMaterials[] = {
    {"20mm Crushed Ballast"}, {"Washed River Sand"}, {"Quarry Dust"}, {"Hardcore Aggregate"}};
constexpr RegisterField kInputs[] = {
    {.text = "Tipper Plate # (e.g. KDG 719T)", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough for the longest material, whatever the plate's sample takes.
    {.kind = FieldKind::Choice, .label = "Material:", .stretch = 2, .choices = kMaterials, .minimumWidth = 260},
    {.kind = FieldKind::Number, .text = "Gross: ", .minimum = 1, .maximum = 200, .start = 28.4, .suffix = " t"},
    {.kind = FieldKind::Number, .text = "Tare: ", .minimum = 0.5, .maximum = 100, .start = 10.4, .suffix = " t"},
    {.kind = FieldKind::Number, .text = "Rate per Tonne: ", .minimum = 100, .maximum = 999999, .start = 1500, .decimals = 0},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kWeigh}};
// The material is taken as the text shown, so rewording an entry of kMaterials changes what new
// tickets store. The currency has no input and comes from a source of its own.
constexpr RecordBinding<Ticket> kBindings[] = {
    {Plate, &Ticket::tipper_plate_number}, {Material, &Ticket::material_grade, RecordRead::Shown},
    {Gross, &Ticket::gross_weight_tonnes}, {Tare, &Ticket::tare_weight_tonnes}, {Rate, &Ticket::rate_per_tonne},
    {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::weigh_ticket_number, .look = CellLook::Number}},
    {{"Tipper & Material", ColumnFit::Stretch},
     {.member = &Ticket::tipper_plate_number, .joined = &Ticket::material_grade, .separator = " \u2014 "}},
    {{"Gross - Tare = Net (t)"}, {.text = [](const Ticket& t) {
         // The net comes from weighbridgeNetTonnes, not from a subtraction here. The billed cell
         // multiplies that same net by the rate, so both columns speak of one load.
         return QStringLiteral("%1 - %2 = %3 t")
             .arg(fixed(t.gross_weight_tonnes), fixed(t.tare_weight_tonnes), fixed(weighbridgeNetTonnes(t))); }}},
    {{"Total Billed"}, {.text = [](const Ticket& t) {
         return industry::money(t.rate_per_tonne * weighbridgeNetTonnes(t), t.currency, 2); }}},
    {{"Receipt"}, {.text = &industry::documentCell<Ticket, &Ticket::invoice_or_receipt_number>}}};
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kWeigh, .post = &industry::paidPost<&ConstructionVault::issueWeighbridgeTonnageTicket>,
     .refusedTitle = "Weighbridge Blocked", .doneTitle = {"Weighbridge Dispatched \u2014 %1", &Ticket::weigh_ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};

constinit const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::cardFrame(
        {.minimum = {1000, 620},
         .headerText = "Tipper Gross Weight (t) - Tare Weight (t) = Net Payload Tonnage & Instant Weighbridge Billing",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8,
                  .placeholdersWhole = true},
         .rowHeight = 42,
         .family = &FamilyRegistry::weighbridgeTonnageTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ConstructionVault::getWeighbridgeTonnageTickets}};
// clang-format on

} // namespace weighbridge

// Being const, kSpec is visible in this file alone; this reference is the name other files use.
const industry::DialogSpec<WeighbridgeTonnageTicket>& kWeighbridgeRegister = weighbridge::kSpec;

ZUVENIKA_REGISTER_RUN(kWeighbridgeRegister);

} // namespace zuvenika
