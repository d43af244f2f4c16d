/*
 * Describes three register dialogs as constant tables: cold-chain temperature logs, consignment-in
 * batches and dimensional cut orders. In each namespace the input boxes are bound to members of a
 * record, a button's action hands that record to the VaultDatabase, and the columns turn stored
 * records back into cell text. The generic dialog runs the tables, so the functions here cover
 * what a table cannot say: the PDF export, the settlement of sold units and a few texts. The Field
 * and Column enumerators are positions in the tables below them and must be kept in step with
 * them. The references at the end publish the three specs to the rest of the program.
 */
#include "pages/inventory/industry/ColdChainConsignmentCutRegisters.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/ColdChainComplianceExport.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace cold_chain_register {

using Log = ColdChainTempLog;
// Positions in kInputs, from Unit at 0 to LogReading at 5. kBindings picks its boxes by these
// numbers, so a box inserted in the list needs its enumerator at the same place, or later values
// land in the wrong member.
enum Field { Unit, Min, Max, Reading, Notes, LogReading };

// Gives the verdict in words for both the table cell and the toast. It asks coldChainExcursion, as
// the cell's colour and the warning do, so the four cannot disagree about one log.
QString statusWord(const Log& l)
{
    return coldChainExcursion(l) ? QStringLiteral("EXCURSION ALERT") : QStringLiteral("COMPLIANT");
}

// The whole register as it is stored now, written where the user says and opened once written
// whole; a file that could not be written is said, and nothing is opened.
void exportCompliancePdf(RegisterDialog& d, const Log&)
{
    // The proposed name carries the day, year first, so saved files sort by date. A second export
    // on the same day is offered the same name.
    const QString path = RegisterDialog::askSavePath(
        &d, QStringLiteral("Export HACCP Cold-Chain Compliance Log PDF"),
        QStringLiteral("HACCP_Cold_Chain_Log_") + Clock::today().toString(QStringLiteral("yyyy-MM-dd"))
            + QStringLiteral(".pdf"),
        QStringLiteral("PDF Document (*.pdf)"));
    // An empty path means that the user left the save prompt without choosing, so the export ends
    // without a message.
    if (path.isEmpty())
        return;
    // The logs are fetched again for the tenant instead of being taken from the table or from the
    // unnamed record parameter, so the form's half-typed reading has no part in the PDF.
    if (!writeColdChainCompliancePdf(path, d.store().tenantConfig().name, d.store().getColdChainTempLogs(d.tenant()))) {
        d.warn(QStringLiteral("Export Failed"), QStringLiteral("Could not write %1.").arg(path));
        return;
    }
    WrittenFileOpener::open(path);
}

// clang-format off
constexpr RegisterAction kLog{.text = "  Log \u00B0C Reading", .glyph = 0xF067};
// Read-only: the register may be exported by every role that may open it.
constexpr RegisterAction kHeaderActions[] = {{.text = "  Export HACCP Compliance PDF", .glyph = 0xF1C1, .glyphSize = 13,
                                              .glyphColour = "#0284C7", .look = RegisterAction::Look::Plain,
                                              .writes = false}};
// The band in a unit's name is wording for the user. The limits stored with the log come from the
// Min and Max boxes, which start at 2 and 8, the band of the first unit; for the freezer they have
// to read -22 and -18.
constexpr RegisterChoice kUnits[] = {
    {"Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)"}, {"Dairy / Fresh Milk Cooler (+1..+4\u00B0C)"},
    {"Butchery Blast Freezer (-22..-18\u00B0C)"}};
// The reading may go up to 50 while the band's limits stop at 40, so a reading above even the
// highest band can still be entered: with a maximum of 40, a reading of 45 fits the box. The notes
// are the one box marked for clearing after a write, since a remark belongs to a single reading.
constexpr RegisterField kInputs[] = {
    // Wide enough for the longest unit of the list, band and all.
    {.kind = FieldKind::Editable, .stretch = 2, .choices = kUnits, .minimumWidth = 372},
    {.kind = FieldKind::Number, .text = "Min ", .minimum = -60, .maximum = 40, .start = 2, .decimals = 1, .suffix = "\u00B0C"},
    {.kind = FieldKind::Number, .text = "Max ", .minimum = -60, .maximum = 40, .start = 8, .decimals = 1, .suffix = "\u00B0C"},
    {.kind = FieldKind::Number, .text = "Reading ", .minimum = -60, .maximum = 50, .start = 4.4, .decimals = 1,
     .suffix = "\u00B0C"},
    {.text = "Corrective action / notes (optional)", .stretch = 1, .minimumWidth = 240, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .action = &kLog}};
// The log's number, time and inspector have no binding, as the form does not ask for them. The
// unit is read as the text shown in its list.
constexpr RecordBinding<Log> kBindings[] = {
    {Unit, &Log::unit_name, RecordRead::Shown}, {Min, &Log::min_allowed_temp_c}, {Max, &Log::max_allowed_temp_c},
    {Reading, &Log::recorded_temp_c}, {Notes, &Log::corrective_action}};
constexpr RecordColumn<Log> kColumns[] = {
    {{"Log #"}, {.member = &Log::log_number, .look = CellLook::Number}},
    {{"Cold Unit & Timestamp", ColumnFit::Stretch}, {.text = [](const Log& l) {
         // The first sixteen characters of an ISO timestamp end at the minutes, which drops the
         // seconds. A shorter text is kept whole by left().
         return l.unit_name + u'\n' + l.recorded_at.left(16) + QStringLiteral(" \u00B7 ") + l.inspector_name; }}},
    {{"Allowed Band"}, {.text = [](const Log& l) {
         // The band is the one stored with this log, so older rows keep the limits they were
         // judged by. The freezer's limits read as -22.0°C to -18.0°C.
         return QStringLiteral("%1\u00B0C to %2\u00B0C")
             .arg(industry::fixed(l.min_allowed_temp_c, 1), industry::fixed(l.max_allowed_temp_c, 1)); }}},
    {{"Recorded \u00B0C"}, {.text = [](const Log& l) { return industry::fixed(l.recorded_temp_c, 1) + QStringLiteral("\u00B0C"); }}},
    {{"HACCP Status & Corrective Action"}, {.text = [](const Log& l) {
         // The line break is added only when there is a corrective action, so that a row without
         // one does not carry an empty second line.
         return l.corrective_action.isEmpty() ? statusWord(l) : statusWord(l) + u'\n' + l.corrective_action; },
     .look = CellLook::Status,
     .colourOf = [](const Log& l) { return coldChainExcursion(l) ? "#DC2626" : "#059669"; }}}};
// The two buttons take different routes. Logging saves the form's record through the store, which
// can refuse it with an error shown under refusedTitle; the export has its own function and saves
// no record.
constexpr RecordAction<Log> kActions[] = {
    {.button = &kLog, .saveWithError = &VaultDatabase::recordColdChainTempLog, .refusedTitle = "Cold-Chain Error",
     .doneTitle = {"Cold-Chain Reading Logged \u2014 %1", &Log::log_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Log& l) {
         // A reading of 4.4 that is within its band gives COMPLIANT (4.4°C).
         return statusWord(l) + QStringLiteral(" (") + industry::fixed(l.recorded_temp_c, 1) + QStringLiteral("\u00B0C)"); }},
     // Tested on the log as stored (a band typed upside down is refused by the store).
     .warnsWhen = &coldChainExcursion},
    {.button = &kHeaderActions[0], .own = &exportCompliancePdf}};

// Joins the tables above by address, which works because they are constants at namespace scope and
// live as long as the program. No action here is marked pageChanges, and accordingly no
// refreshPage is given.
const industry::DialogSpec<Log> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)",
        // Opened as wide as a laptop's screen allows, so that the unit's name and the notes' hint
        // show whole.
        .minimum = {940, 620}, .open = {1366, 620},
        .header = RegisterFrame::Header::TitleRow,
        .headerText = "Pharmacy Vaccine Fridge, Dairy Cooler & Butchery Chiller \u00B0C HACCP Log",
        .headerName = "CardTitle",
        .headerActions = kHeaderActions,
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 46, .family = &FamilyRegistry::coldChainTempLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getColdChainTempLogs},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace cold_chain_register

namespace consignment_in_register {

using Batch = ConsignmentInBatch;
// Positions in kInputs, Supplier at 0 to Receive at 5, used by kBindings to find the boxes.
enum Field { Supplier, Product, Units, Pay, Sell, Receive };
// Positions in kColumns. kActions places the settle button by PayOnScan, which is 5, so a column
// added before the last one must be added here too or the button moves to another column.
enum Column { Number, ConsignorProduct, ReceivedSettled, Unsettled, RateMargin, PayOnScan };

// The bill's total, kept on the dialog from the settlement to its toast.
constexpr char kSettledTotal[] = "consignmentSettledTotal";

// Decides whether a row offers the settle button or the text that it is fully settled.
bool openForSettlement(const Batch& b)
{
    // Quantities are doubles, so a subtraction can leave a tiny remainder. A rest of 0.0005 counts
    // as settled, while 0.1, the smallest amount the prompt takes, is well above the threshold.
    return consignmentUnsettledUnits(b) > 0.001;
}

// One decimal matches what the receiving box and the settlement prompt accept, so the maximum
// named in the prompt has the precision the user can type.
QString units(double value)
{
    return industry::fixed(value, 1);
}

// Runs once the prompts in kSold are answered. On success it hands back the bill's reference for
// the toast's title and leaves the total on the dialog for its detail; on refusal it returns false
// before touching either, and the reason is in error.
bool settle(RegisterDialog& d, Batch& b, std::span<const RecordSteps::Answer> given, QString* posted, QString* error)
{
    ExpenseBill bill;
    // given[0] is the number of units, kSold having one prompt; a prompt put before it would shift
    // the index. The payment mode is fixed here, as the user is not asked for it.
    if (!d.store().settleConsignmentInSoldUnits(d.tenant(), b.id, given[0].number, QStringLiteral("M-Pesa"), &bill,
                                                error))
        return false;
    *posted = bill.ref_number;
    // The toast's text function receives the dialog and the batch but not the bill, so the total
    // travels as a property of the dialog. Each successful settlement overwrites the previous one.
    d.setProperty(kSettledTotal, bill.total_amount);
    return true;
}

// clang-format off
constexpr RegisterAction kReceive{.text = "  Receive Consignment-In (CSG-IN)", .glyph = 0xF067};
// At its natural height in the taller rows of this register.
constexpr RegisterAction kSettle{.text = "Settle Sold Units", .look = RegisterAction::Look::Plain, .height = -1,
                                 .name = "AccentBtn"};
// The supplier and product are cleared after a write while the quantity and prices are not marked
// for it, so check those before the next batch. The starting prices of 750 and 1050 leave a margin
// of 300 a unit.
constexpr RegisterField kInputs[] = {
    {.text = "Consignor Supplier Name *", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Consigned Product Name *", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 1000000, .start = 50, .decimals = 1, .suffix = " units"},
    {.kind = FieldKind::Money, .text = "Pay ", .minimum = 1, .maximum = 10000000, .start = 750},
    {.kind = FieldKind::Money, .text = "Sell ", .minimum = 1, .maximum = 10000000, .start = 1050},
    {.kind = FieldKind::Action, .action = &kReceive}};
// The currency has no box and comes from the dialog's own source, so it is bound by RecordSource
// instead of a Field position.
constexpr RecordBinding<Batch> kBindings[] = {
    {Supplier, &Batch::supplier_name}, {Product, &Batch::item_name}, {Units, &Batch::qty_received},
    {Pay, &Batch::supplier_payout_per_unit}, {Sell, &Batch::retail_selling_price},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number, .look = CellLook::Number}},
    {{"Consignor & Product", ColumnFit::Stretch}, {.text = [](const Batch& b) {
         return b.supplier_name + u'\n' + b.item_name; }}},
    {{"Received / Settled"}, {.text = [](const Batch& b) {
         // A batch of 50 units with 20 settled reads In: 50.0 · Paid: 20.0. Both are counts of
         // units, not money.
         return QStringLiteral("In: %1 \u00B7 Paid: %2").arg(units(b.qty_received), units(b.qty_sold_settled)); }}},
    {{"Unsettled Units"}, {.text = [](const Batch& b) { return units(consignmentUnsettledUnits(b)) + QStringLiteral(" units"); }}},
    {{"Consignor Rate & Margin"}, {.text = [](const Batch& b) {
         const auto whole = [](double v) { return moneyText(v, {.decimals = 0}); };
         // The placeholder %1 stands twice, and one arg call puts the currency in both places.
         // With a payout of 750 and a selling price of 1050 the second line shows a margin of 300
         // per unit.
         return QStringLiteral("Pay %1 %2\nMargin +%1 %3/u")
             .arg(b.currency, whole(b.supplier_payout_per_unit), whole(b.retail_selling_price - b.supplier_payout_per_unit)); }}},
    {{"Pay-On-Scan", ColumnFit::Actions}, {}, RecordSteps::Buttons::Own, 4}};
// The prompt starts at ten units or at what is left if that is less: 30 unsettled units propose
// 10, and 4.5 propose 4.5. Its upper bound is the unsettled quantity, so more than was received
// cannot be entered.
constexpr RecordPrompt<Batch> kSold[] = {
    {.kind = RecordPrompt<Batch>::Kind::Decimal,
     .title = {"Pay-On-Scan Consignor Settlement \u2014 %1", &Batch::batch_number},
     .minimum = 0.1, .step = 1, .decimals = 1,
     .startOf = [](const Batch& b) { return std::min(consignmentUnsettledUnits(b), 10.0); },
     .labelOf = [](const RegisterDialog&, const Batch& b) {
         // Both values go into one arg call, so a supplier name that happens to contain %2 is not
         // taken for a placeholder.
         return QStringLiteral("Enter units sold to settle with %1 (Max %2):")
             .arg(b.supplier_name, units(consignmentUnsettledUnits(b))); },
     .maximumOf = &consignmentUnsettledUnits}};
// Receiving works on the form and is marked pageChanges because it adds catalog stock, which goes
// with refreshPage in kSpec. Settling works on a stored row: openForSettlement decides whether it
// is offered, kSold asks for the units and settle posts the bill.
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kReceive, .saveWithError = &VaultDatabase::receiveConsignmentInStock,
     .refusedTitle = "Consignment-In Blocked", .doneTitle = {"Consignment-In Intaken \u2014 %1", &Batch::batch_number},
     .doneDetail = {"Added to catalog stock with zero upfront payable"}, .pageChanges = true},
    // The batch as stored now is the one settled: its unsettled units bound the prompt.
    {.button = &kSettle, .column = PayOnScan, .offered = &openForSettlement, .doneText = "\u2713 Fully Settled",
     .keepRows = true, .refusedTitle = "Settlement Error",
     .doneTitle = {.format = "Pay-On-Scan Settled \u2014 %1", .posted = true},
     .doneDetail = {.make = [](const RegisterDialog& d, const Batch& b) {
         return b.supplier_name + QStringLiteral(" \u00B7 Paid ")
             + moneyText(d.property(kSettledTotal).toDouble(), {.currency = d.currency()}); }},
     .prompts = kSold, .answered = &settle}};

const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)",
        // Its number boxes are as wide as their bounds: opened as wide as a laptop's screen allows,
        // the consignor and product take the rest for their hints.
        .minimum = {960, 640}, .open = {1366, 640},
        .headerText = "Consignment-In Supplier Merchandise \u2014 Zero Upfront Payable, Settle Only Units Sold (CSG-IN)",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 48, .family = &FamilyRegistry::consignmentInBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getConsignmentInBatches},
    .guard = industry::Guard::Open, .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace consignment_in_register

namespace dimensional_cut_register {

using Cut = DimensionalCutOrderRecord;
// Positions in kInputs, Material at 0 to Bill at 8. Room and Mode keep their places in the count
// although no binding uses them.
enum Field { Material, Width, Height, Pieces, Kerf, Rate, Room, Mode, Bill };

// clang-format off
constexpr RegisterAction kBill{.text = "  Price && Bill Cut (DIM)", .glyph = 0xF067};
constexpr RegisterField kInputs[] = {
    // The sample material shows whole.
    {.text = "Material (Glass / Timber / MDF / Roofing) *", .value = "6mm Toughened Float Glass", .stretch = 2,
     .minimumWidth = 240},
    {.kind = FieldKind::Number, .text = "W ", .minimum = 0.05, .maximum = 50, .start = 1.2, .suffix = "m"},
    {.kind = FieldKind::Number, .text = "H ", .minimum = 0.05, .maximum = 100, .start = 1.8, .suffix = "m"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 500, .start = 2, .suffix = " pcs"},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 40, .start = 5, .decimals = 1, .suffix = "% kerf"},
    {.kind = FieldKind::Money, .minimum = 1, .maximum = 9999999, .start = 3500, .suffix = "/m\u00B2"},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBill}};
// The room and the payment mode are not members bound here; they concern the payment, and the
// button posts through industry::paidPost instead of a plain save.
constexpr RecordBinding<Cut> kBindings[] = {
    {Material, &Cut::material_name}, {Width, &Cut::width_meters}, {Height, &Cut::height_or_length_meters},
    {Pieces, &Cut::pieces_count}, {Kerf, &Cut::kerf_wastage_percent}, {Rate, &Cut::rate_per_unit},
    {RecordSource::Currency, &Cut::currency}};
// The dimensions are filled in by successive arg calls, each later one taking the lowest
// placeholder still open, so their order matters. The starting values read 1.20m × 1.80m × 2 pcs
// (+5.0% kerf).
constexpr RecordColumn<Cut> kColumns[] = {
    {{"Cut #"}, {.member = &Cut::cut_order_number, .look = CellLook::Number}},
    {{"Material", ColumnFit::Stretch}, {.member = &Cut::material_name}},
    {{"Dimensions & Kerf"}, {.text = [](const Cut& c) {
         // The kerf as stored, though the price holds it within 0 to 50 %.
         return QStringLiteral("%1m \u00D7 %2m \u00D7 %3 pcs (+%4% kerf)")
             .arg(industry::fixed(c.width_meters, 2), industry::fixed(c.height_or_length_meters, 2))
             .arg(c.pieces_count)
             .arg(industry::fixed(c.kerf_wastage_percent, 1)); }}},
    {{"Chargeable Area/Length"}, {.text = [](const Cut& c) {
         // Three decimals keep small pieces visible: 0.05 m by 0.05 m is 0.0025 m², which two
         // decimals would show as 0.00.
         return industry::fixed(dimensionalCutChargeableUnits(c), 3) + QStringLiteral(" m\u00B2"); }}},
    {{"Total Billed"}, {.text = [](const Cut& c) {
         // The amount is worked out from the record by the same function as in the toast, so a
         // change to dimensionalCutAmount also changes what older rows show.
         return industry::money(dimensionalCutAmount(c), c.currency, 2) + QStringLiteral(" \u00B7 ") + c.receipt_doc_number; }}}};
constexpr RecordAction<Cut> kActions[] = {
    {.button = &kBill, .post = &industry::paidPost<&VaultDatabase::recordDimensionalCutOrder>,
     .refusedTitle = "Cut Order Blocked", .doneTitle = {"Dimensional Cut Billed \u2014 %1", &Cut::cut_order_number},
     .doneDetail = {.madePosted = [](const RegisterDialog& d, const Cut& c, const QString& receipt) {
         // The receipt number comes from the post as its own argument, so the toast does not
         // depend on the record carrying it.
         return QStringLiteral("Receipt ") + receipt + QStringLiteral(" \u00B7 ")
             + industry::money(dimensionalCutAmount(c), d.currency(), 2); }}}};

const industry::DialogSpec<Cut> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)",
        .minimum = {960, 630},
        .headerText = "Square-Meter (W \u00D7 H) & Linear-Meter Cut-to-Size Pricing with Kerf / Offcut Allowance",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 46, .family = &FamilyRegistry::dimensionalCutOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getDimensionalCutOrders},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace dimensional_cut_register

// Each reference is bound to an object in this file, while the spec behind it is const but not
// constexpr. Its contents should therefore not be read by another file's static initializer, which
// might run first.
const industry::DialogSpec<ColdChainTempLog>& kColdChainTempLogRegister = cold_chain_register::kSpec;
const industry::DialogSpec<ConsignmentInBatch>& kConsignmentInStockRegister = consignment_in_register::kSpec;
const industry::DialogSpec<DimensionalCutOrderRecord>& kDimensionalCutRegister = dimensional_cut_register::kSpec;

} // namespace zuvenika
