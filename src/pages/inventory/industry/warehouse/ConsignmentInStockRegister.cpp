/*
 * Runs a register of goods held for a consignor: a batch is received into stock, then the
 * consignor is paid for units as they are sold. Receiving saves the bound form directly through
 * the vault. Settling starts from a row's button, asks for the units and then the way of paying,
 * and has the vault raise a bill. The bill's reference and total then travel to the success
 * message by two routes, the posted text and a property on the dialog.
 */
#include "pages/inventory/industry/warehouse/ConsignmentInStockRegister.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace consignment_in_register {

using Batch = ConsignmentInBatch;
// Positions in kInputs, which the bindings use to pair each box with a member of the batch;
// reorder both together.
enum Field { Supplier, Product, Units, Pay, Sell, Receive };
// Positions in kColumns. PayOnScan is where the settle button sits, so it must stay the index of
// the button column.
enum Column { Number, ConsignorProduct, ReceivedSettled, Unsettled, RateMargin, PayOnScan };

// The bill's total, kept on the dialog from the settlement to its toast.
constexpr char kSettledTotal[] = "consignmentSettledTotal";

// Compares with a small tolerance instead of zero, because subtracting fractional quantities in
// floating point can leave a tiny remainder. A batch with 0.1 units left is still open; one with
// 0.0000001 left counts as settled.
bool openForSettlement(const Batch& b)
{
    return consignmentUnsettledUnits(b) > 0.001;
}

QString units(double value)
{
    return industry::fixed(value, 1);
}

// The consignor is paid for the units answered, the way asked after them.
bool settle(RegisterDialog& d, Batch& b, std::span<const RecordSteps::Answer> given, QString* posted, QString* error)
{
    ExpenseBill bill;
    if (!d.face<WarehouseVault>().settleConsignmentInSoldUnits(d.tenant(), b.id, given[0].number, given[1].text, &bill, error))
        return false;
    *posted = bill.ref_number;
    // The message builder receives just the dialog and the batch, not the bill, so the total is
    // left here for it. Each successful settlement overwrites the previous total.
    d.setProperty(kSettledTotal, bill.total_amount);
    return true;
}

// clang-format off
constexpr RegisterAction kReceive{.text = "  Receive Consignment-In (CSG-IN)", .glyph = 0xF067};
// At its natural height in the taller rows of this register.
constexpr RegisterAction kSettle{.text = "Settle Sold Units", .look = RegisterAction::Look::Plain, .height = -1,
                                 .name = "AccentBtn"};
constexpr RegisterField kInputs[] = {
    {.text = "Consignor Supplier Name *", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Consigned Product Name *", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Quantity", .minimum = 1, .maximum = 1000000, .start = 50, .decimals = 1, .suffix = " units"},
    {.kind = FieldKind::Money, .text = "Pay ", .minimum = 1, .maximum = 10000000, .start = 750},
    {.kind = FieldKind::Money, .text = "Sell ", .minimum = 1, .maximum = 10000000, .start = 1050},
    {.kind = FieldKind::Action, .action = &kReceive}};
// Units already settled have no input and no binding, so a newly received batch starts from the
// record's own value.
constexpr RecordBinding<Batch> kBindings[] = {
    {Supplier, &Batch::supplier_name}, {Product, &Batch::item_name}, {Units, &Batch::qty_received},
    {Pay, &Batch::supplier_payout_per_unit}, {Sell, &Batch::retail_selling_price},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number, .look = CellLook::Number}},
    {{"Consignor & Product", ColumnFit::Stretch}, {.text = [](const Batch& b) {
         return b.supplier_name + u'\n' + b.item_name; }}},
    {{"Received / Settled"}, {.text = [](const Batch& b) {
         return QStringLiteral("In: %1 \u00B7 Paid: %2").arg(units(b.qty_received), units(b.qty_sold_settled)); }}},
    {{"Unsettled Units"}, {.text = [](const Batch& b) { return units(consignmentUnsettledUnits(b)) + QStringLiteral(" units"); }}},
    {{"Consignor Rate & Margin"}, {.text = [](const Batch& b) {
         // The currency fills both places marked %1. With the starting prices, paying 750 and
         // selling at 1050, the margin is 300 a unit.
         const auto whole = [](double v) { return moneyText(v, {.decimals = 0}); };
         return QStringLiteral("Pay %1 %2\nMargin +%1 %3/u")
             .arg(b.currency, whole(b.supplier_payout_per_unit), whole(b.retail_selling_price - b.supplier_payout_per_unit)); }}},
    {{"Pay-On-Scan", ColumnFit::Actions}, {}, RecordSteps::Buttons::Own, 4}};
// Order matters, since settle reads the answers by index. The units prompt starts at 10 or at what
// is left, whichever is less, and is capped at what is left: 50 unsettled units start at 10, while
// 3.5 start at 3.5.
constexpr RecordPrompt<Batch> kSold[] = {
    {.kind = RecordPrompt<Batch>::Kind::Decimal,
     .title = {"Pay-On-Scan Consignor Settlement \u2014 %1", &Batch::batch_number},
     .minimum = 0.1, .step = 1, .decimals = 1,
     .startOf = [](const Batch& b) { return std::min(consignmentUnsettledUnits(b), 10.0); },
     .labelOf = [](const RegisterDialog&, const Batch& b) {
         return QStringLiteral("Enter units sold to settle with %1 (Max %2):")
             .arg(b.supplier_name, units(consignmentUnsettledUnits(b))); },
     .maximumOf = &consignmentUnsettledUnits},
    industry::payPrompt<Batch>({"Pay-On-Scan Consignor Settlement \u2014 %1", &Batch::batch_number}, nullptr, nullptr)};
// Receiving changes the catalog stock and so is marked as changing the page; settling is not
// marked. The settlement's title shows the bill reference handed back through posted, not the
// batch number.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kReceive, .saveWithError = &WarehouseVault::receiveConsignmentInStock,
     .refusedTitle = "Consignment-In Blocked", .doneTitle = {"Consignment-In Intaken \u2014 %1", &Batch::batch_number},
     .doneDetail = {"Added to catalog stock with zero upfront payable"}, .pageChanges = true},
    // The batch as stored now is the one settled: its unsettled units bound the prompt.
    {.button = &kSettle, .column = PayOnScan, .offered = &openForSettlement, .doneText = "\u2713 Fully Settled",
     .keepRows = true, .refusedTitle = "Settlement Error",
     .doneTitle = {.format = "Pay-On-Scan Settled \u2014 %1", .posted = true},
     .doneDetail = {.make = [](const RegisterDialog& d, const Batch& b) {
         // Reads the total that settle left on the dialog, so it depends on settle having
         // succeeded first. A property that was never set would read as 0.
         return b.supplier_name + QStringLiteral(" \u00B7 Paid ")
             + moneyText(d.property(kSettledTotal).toDouble(), {.currency = d.currency()}); }},
     .prompts = kSold, .answered = &settle}};

constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::cardFrame({
        // Its number boxes are as wide as their bounds: opened as wide as a laptop's screen allows,
        // the consignor and product take the rest for their hints.
        .minimum = {960, 640}, .open = {1366, 640},
        .headerText = "Consignment-In Supplier Merchandise \u2014 Zero Upfront Payable, Settle Only Units Sold (CSG-IN)",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 48, .family = &FamilyRegistry::consignmentInBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &WarehouseVault::getConsignmentInBatches},
    .guard = industry::Guard::Open, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace consignment_in_register

// Gives other sources access to the spec, whose own name has internal linkage.
const industry::DialogSpec<ConsignmentInBatch>& kConsignmentInStockRegister = consignment_in_register::kSpec;

ZUVENIKA_REGISTER_RUN(kConsignmentInStockRegister);

} // namespace zuvenika
