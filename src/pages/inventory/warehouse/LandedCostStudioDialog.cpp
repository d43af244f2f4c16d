/*
 * Describes the landed-cost register as constant tables, gathered in the RecordRegister at the
 * end. The bindings copy the supplier, the basis and the three overheads into a Shipment, and
 * readLandedLines then adds the product lines, which the bindings cannot express.
 * VaultCore::receiveLandedCostShipment stores the result, and the columns show received shipments
 * with the unit costs held in their lines. The sums made here are for display only: the
 * apportioned cost of a line is read from the record, not worked out in the columns.
 */
#include "pages/inventory/warehouse/LandedCostStudioDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/StatusWords.h"

#include <QComboBox>

// clang-format off
namespace zuvenika {

namespace {

using Shipment = LandedCostShipment;

// The second text of a choice is the key held in allocation_basis. The choice matters even for the
// form's opening figures: the lines are worth 60000 and 40000 by FOB value, but weigh 100 kg each
// (50 x 2 and 20 x 5).
constexpr RegisterChoice kLandedBases[] = {{"Apportion by FOB Line Value", "value"}, {"Apportion by Line Total Weight (kg)", "weight"}};
constexpr RegisterChoice kLandedOptionalLine[] = {{"\u2014 Single-Item Shipment (Optional 2nd Line) \u2014", ""}};
// The doubled ampersand shows as one; a single one would be taken by Qt as a shortcut mark.
constexpr RegisterAction kLandedReceive{.text = "  Receive && Apportion Landed Cost (LC)", .glyph = 0xF0D1};

// The order matches the field table entry by entry. Within a product line it must stay item,
// quantity, FOB cost, weight, because readLandedLines finds the boxes by adding 1, 2 and 3 to the
// item's number.
enum class LandedField : int { Supplier, Basis, Freight, Duty, Clearing, FirstItem, FirstQty, FirstFob, FirstWeight,
                               SecondItem, SecondQty, SecondFob, SecondWeight, Receive };
// Each product line: its item list (long names cut in the closed list rather than widening the
// form) and its three boxes over the two right-hand columns.
constexpr RegisterField kLandedFields[] = {
    {.kind = FieldKind::Text, .value = "Overseas / Regional Export Supplier", .label = "Supplier:", .row = 0, .column = 1},
    {.kind = FieldKind::Choice, .label = "Basis:", .row = 0, .column = 3, .choices = kLandedBases},
    {.kind = FieldKind::Sum, .label = "Freight:", .row = 1, .column = 1, .maximum = 999999999, .start = 18000},
    {.kind = FieldKind::Sum, .label = "Duty & Clearing:", .row = 1, .column = 3, .maximum = 999999999, .start = 24000},
    {.kind = FieldKind::Sum, .row = 1, .column = 3, .maximum = 999999999, .start = 8000, .caption = "Freight"},
    {.kind = FieldKind::Choice, .label = "Line 1:", .row = 2, .column = 1, .minimumContents = 22},
    {.kind = FieldKind::Figure, .row = 2, .column = 2, .columnSpan = 2, .minimum = 1, .maximum = 1000000, .start = 50, .caption = "Quantity"},
    {.kind = FieldKind::Sum, .row = 2, .column = 2, .minimum = 1, .maximum = 99999999, .start = 1200, .caption = "Unit Cost"},
    {.kind = FieldKind::Figure, .row = 2, .column = 2, .minimum = 0.1, .maximum = 100000, .start = 2, .suffix = " kg", .caption = "Unit Weight"},
    {.kind = FieldKind::Choice, .label = "Line 2:", .row = 3, .column = 1, .choices = kLandedOptionalLine, .minimumContents = 22},
    {.kind = FieldKind::Figure, .row = 3, .column = 2, .columnSpan = 2, .maximum = 1000000, .start = 20, .caption = "Quantity"},
    {.kind = FieldKind::Sum, .row = 3, .column = 2, .maximum = 99999999, .start = 2000, .caption = "Unit Cost"},
    {.kind = FieldKind::Figure, .row = 3, .column = 2, .minimum = 0.1, .maximum = 100000, .start = 5, .suffix = " kg", .caption = "Unit Weight"},
    {.kind = FieldKind::Action, .row = 3, .column = 2, .width = RegisterField::Width::Fixed, .action = &kLandedReceive}};
// Weights of grid columns 0 to 3; column 2 is the widest as the line boxes begin there.
constexpr int kLandedStretch[] = {1, 1, 3, 1};
// The product lines are not bound here, since they form a list inside the shipment;
// readLandedLines builds them.
constexpr RecordBinding<Shipment> kLandedBindings[] = {
    {LandedField::Supplier, &Shipment::supplier_name}, {LandedField::Basis, &Shipment::allocation_basis},
    {LandedField::Freight, &Shipment::freight_cost}, {LandedField::Duty, &Shipment::customs_duty_cost},
    {LandedField::Clearing, &Shipment::clearing_and_insurance_cost}, {RecordSource::Currency, &Shipment::currency}};

// Sum of quantity x FOB cost over the lines.
double fobValue(const Shipment& s)
{
    // The form's opening figures give 50 x 1200 + 20 x 2000 = 100000. A shipment without lines
    // gives 0.
    double sum = 0;
    for (const LandedCostLine& l : s.lines)
        sum += l.qty_received * l.fob_unit_cost;
    return sum;
}

// Columns with a text function join several members into one cell, with a line break where two
// rows of text are wanted; the row height of the frame leaves room for two.
constexpr RecordColumn<Shipment> kLandedColumns[] = {
    {{"Shipment #"}, {.member = &Shipment::shipment_number, .look = CellLook::Number}},
    {{"Supplier & Basis"}, {.text = [](const Shipment& s) { return s.supplier_name + QStringLiteral("\nBasis: ") + StatusWords::of(s.allocation_basis).toUpper(); }}},
    {{"FOB + Duty/Freight Overhead"}, {.text = [](const Shipment& s) {
        // Freight, duty and clearing are shown as one sum: 18000 + 24000 + 8000 gives an overhead
        // of 50000.
        const double overhead = s.freight_cost + s.customs_duty_cost + s.clearing_and_insurance_cost;
        return QStringLiteral("FOB %1 %2\n+Overhead %1 %3")
            .arg(s.currency, moneyText(fobValue(s), {.decimals = 0}), moneyText(overhead, {.decimals = 0})); }}},
    {{"Apportioned Landed Unit Costs", ColumnFit::Stretch}, {.text = [](const Shipment& s) {
        // One text line for each product line, joined without a trailing break. The currency is
        // written only before the landed cost; the FOB cost beside it is in the same record and
        // goes without.
        QStringList lines;
        for (const LandedCostLine& l : s.lines)
            lines << QStringLiteral("%1: FOB %2 \u2192 Landed %3 %4/%5")
                         .arg(l.item_name, moneyText(l.fob_unit_cost), s.currency, moneyText(l.landed_unit_cost), l.unit);
        return lines.join(u'\n'); }, .look = CellLook::Status, .colour = "#059669"}},
    {{"GL Journal"}, {.member = &Shipment::journal_number}}};

// The product lines: the first with an item, the second only with a quantity and a FOB cost too.
bool readLandedLines(RegisterDialog& d, Shipment& shipment)
{
    // Runs as the prepare step of the receive action, so the lines are in the shipment before the
    // store gets it.
    const RegisterFormFields& form = d.fields();
    // Takes the number of each line's item list as the base for its other boxes; the plain int is
    // what makes first + 1 and the like possible.
    for (const int first : {int(LandedField::FirstItem), int(LandedField::SecondItem)}) {
        // The entry's data is the item id, while its text is the name; a list with nothing chosen
        // gives an empty id and the line is passed over.
        const QString itemId = form.list(first)->currentData().toString();
        // The second line's boxes open with figures above zero, so it is the item choice that
        // normally leaves it out. With an item chosen, a quantity or FOB cost of 0 also drops it,
        // whereas the first line's boxes cannot go below 1.
        if (itemId.isEmpty() || (first == int(LandedField::SecondItem) && !(form.value(first + 1) > 0 && form.value(first + 2) > 0)))
            continue;
        LandedCostLine line;
        line.item_id = itemId;
        line.item_name = form.list(first)->currentText();
        // The form has no box for a unit, so each line is counted in pieces, and the unit cost
        // column prints this after the slash.
        line.unit = QStringLiteral("pcs");
        line.qty_received = form.value(first + 1);
        line.fob_unit_cost = form.value(first + 2);
        line.weight_kg_per_unit = form.value(first + 3);
        // Appended in form order, which is also the order the unit cost column lists them in.
        shipment.lines.append(line);
    }
    // Always goes on to the store: this step only collects the lines and does not cancel the
    // action.
    return true;
}

// The prepare step takes the form's boxes, and saveWithError names the store call directly, as it
// needs no arguments beyond the shipment.
constexpr RecordAction<Shipment> kLandedActions[] = {
    {.button = &kLandedReceive, .prepare = readLandedLines, .saveWithError = &VaultCore::receiveLandedCostShipment,
     .refusedTitle = "Landed-Cost Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Landed-Cost Received \u2014 %1", &Shipment::shipment_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Shipment& s) {
         // FOB value plus all overheads: with the opening figures 100000 + 50000 = 150000.
         const double landed = fobValue(s) + s.freight_cost + s.customs_duty_cost + s.clearing_and_insurance_cost;
         return QStringLiteral("Total Landed Value: ") + d.currency() + u' ' + moneyText(landed); }}}};

// Both item lists offer the same active items, so one product may be chosen on both lines.
constexpr RecordEntries kLandedEntries[] = {{.field = LandedField::FirstItem, .source = EntrySource::ActiveItems},
                                            {.field = LandedField::SecondItem, .source = EntrySource::ActiveItems}};

} // namespace

// Other sources reach the register through the header's extern declaration, which also gives this
// constexpr its external linkage.
constexpr RecordRegister<Shipment> kLandedCostRegister{
    .frame = {.minimum = {960, 650}, .open = {1240, 680},
              .opening = RegisterFrame::Opening::Fit, .margins = {.top = 22},
              .headerText = "Import Shipment Landed-Cost Apportionment \u2014 Freight, Duty & Clearing \u2192 True Weighted Unit Cost",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kLandedFields, .spacing = 8, .columnStretch = kLandedStretch},
              .rowHeight = 48, .family = &FamilyRegistry::landedCostShipments},
    .columns = kLandedColumns, .form = kLandedBindings, .actions = kLandedActions, .entries = kLandedEntries,
    .shared = &VaultCore::sharedLandedCostShipments, .opens = RecordSteps::storeOpen};

} // namespace zuvenika
