/*
 * Declares two point-of-sale desks, one for grain-milling runs and one for optical lab orders,
 * each as a constant RecordRegister joining form fields, record bindings, table columns and
 * actions. An action button hands a record to a post function, which calls the store, returns the
 * receipt number through posted and reports success as a bool. The payment mode is bound to no
 * record member, so the post functions read it from the form at the click. Enumerators stand for
 * positions in the field and column arrays, so each enum and its array must keep the same order.
 */
#include "pages/pos/industry/MillingAndOpticalDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/PosPage.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace {

// Kilograms, percentages and millimetres borrow the money formatter with grouping turned off, so a
// weight such as 12500 carries no thousands separator.
QString unitFigure(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals, .grouped = false});
}

// Both desks open at one working size the cashier may shrink, over any store the page has.
constexpr RegisterFrame startingSize(RegisterFrame frame)
{
    // cardFrame runs first so that the sizes set after it win over whatever it filled in. The
    // minimum of {0, 0} is what lets the window shrink below the 980 by 600 it opens at.
    frame = industry::cardFrame(frame);
    frame.minimum = {0, 0};
    frame.open = {980, 600};
    frame.opening = RegisterFrame::Opening::Resize;
    return frame;
}

} // namespace

namespace milling_desk {

using Run = GrainMillingTollAndBranRun;
enum Field { Mode, Customer, Raw, Flour, Bran, Fee, PayMode, Yield, Log };

// Needs an exact match with the stored mode value in kModes; any other text, an empty one
// included, counts as own-grain milling. The table cells and the toast share this test, so they
// describe a run the same way.
bool toll(const Run& r)
{
    return r.run_mode == QLatin1String("customer_toll_milling");
}


// As typed: the grain box never reads below 1 kg, the label never divides by less than 0.1.
QString typedYield(const RegisterDialog&, const RegisterFormFields& f)
{
    // With the starting figures this is (76 + 12) / 90 * 100, shown as 97.8%. Nothing caps the
    // result: 100 kg of flour and 12 kg of bran from 90 kg of grain reads 124.4%.
    const double yield = (f.value(Flour) + f.value(Bran)) / std::max(f.value(Raw), 0.1) * 100;
    return QStringLiteral("Calculated Total Extraction Yield: %1%").arg(unitFigure(yield, 1));
}

// The fee receipted the way the form shows at the click.
bool logRun(RegisterDialog& d, Run& r, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The payment mode goes to the store as a separate argument because kBindings puts none into
    // the run.
    const bool stored =
        d.store().recordGrainMillingTollOrBranRun(d.tenant(), r, d.fields().text(PayMode, true), &receipt, error);
    *posted = receipt.doc_number;
    // posted has been written on both outcomes by now, so success has to be judged by this bool
    // and not by whether a number is there.
    return stored;
}

// Flour and bran taken into stock show on the sale screen's catalogue at once.
void catalogueChanged(RegisterDialog& d)
{
    deskSale(d).page().reloadCatalog();
}

// clang-format off
constexpr RegisterAction kLog{.text = "  Log Milling Run", .glyph = 0xF067};
// The first text is what the cashier sees, the second is the value bound into run_mode. toll()
// compares with the first stored value, so changing it here alone would make toll runs read as
// own-grain ones.
constexpr RegisterChoice kModes[] = {
    {"Walk-In Toll Milling (Service Receipt)", "customer_toll_milling"},
    {"Own-Grain Milling (Flour + Bran Stock)", "own_grain_production"}};
// These choices have no separate stored value, so the wording on the list is also what logRun has
// to pass on as the payment mode.
constexpr RegisterChoice kPayModes[] = {{"Cash"}, {"M-Pesa"}, {"Bank Transfer"}};
// Entries stand in the order of Field, from Mode to Log, because the enumerators are used as
// positions: a field inserted here without its enumerator would shift every later binding. The fee
// and its pay mode both name row 2, column 1, under the one label the fee carries.
constexpr RegisterField kInputs[] = {
    // The mode reads whole: a list with stored values would otherwise give up its width to the row.
    {.kind = FieldKind::Choice, .label = "Milling Mode:", .column = 1, .columnSpan = 2, .choices = kModes,
     .minimumWidth = 360},
    {.text = "Customer Name or Production Batch Ref", .label = "Customer / Batch *:", .column = 4, .columnSpan = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .label = "Raw Grain In:", .row = 1, .column = 1, .minimum = 1, .maximum = 100000,
     .start = 90, .suffix = " kg"},
    {.kind = FieldKind::Number, .label = "Flour Output:", .row = 1, .column = 3, .minimum = 1, .maximum = 100000,
     .start = 76, .suffix = " kg"},
    {.kind = FieldKind::Number, .label = "Bran Byproduct:", .row = 1, .column = 5, .maximum = 100000, .start = 12,
     .suffix = " kg"},
    {.kind = FieldKind::Money, .text = "", .label = "Toll Fee & Pay Mode:", .row = 2, .column = 1, .columnSpan = 2,
     .maximum = 500000, .start = 350},
    {.kind = FieldKind::Choice, .row = 2, .column = 1, .choices = kPayModes},
    {.kind = FieldKind::Label, .row = 2, .column = 3, .columnSpan = 2,
     .style = "font-size: 12px; font-weight: 800; color: #16A34A; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 5, .alignRight = true, .action = &kLog}};
// These are the fields typedYield reads. If it comes to read another, that one belongs here too,
// or edits to it would leave the label showing an old figure.
constexpr int kWatched[] = {Raw, Flour, Bran};
constexpr RecordSteps::Live kLive[] = {{Yield, kWatched, &typedYield}};
constexpr int kStretch[] = {1, 1, 4, 1};
// Three fields have no entry: logRun reads PayMode itself, Yield is a derived label and Log is the
// button. The currency comes from a RecordSource and not from a form field.
constexpr RecordBinding<Run> kBindings[] = {
    {Mode, &Run::run_mode}, {Customer, &Run::customer_or_batch_name}, {Raw, &Run::raw_grain_input_kg},
    {Flour, &Run::main_flour_or_oil_output_kg}, {Bran, &Run::bran_or_cake_byproduct_kg},
    {Fee, &Run::toll_fee_charged}, {RecordSource::Currency, &Run::currency}};
constexpr RecordColumn<Run> kColumns[] = {
    {{"Run #"}, {.member = &Run::run_number}},
    {{"Mode \u00B7 Customer / Batch", ColumnFit::Stretch}, {.text = [](const Run& r) {
         return (toll(r) ? QStringLiteral("[TOLL] ") : QStringLiteral("[OWN] ")) + r.customer_or_batch_name; }}},
    {{"Raw -> Flour + Bran"}, {.text = [](const Run& r) {
         // The three-argument arg() fills all placeholders in a single pass, in the order grain,
         // flour, bran.
         return QStringLiteral("%1 -> %2 + %3 kg").arg(unitFigure(r.raw_grain_input_kg, 1),
                                                       unitFigure(r.main_flour_or_oil_output_kg, 1),
                                                       unitFigure(r.bran_or_cake_byproduct_kg, 1)); }}},
    {{"Yield %"}, {.text = [](const Run& r) { return unitFigure(grainMillingYieldPercent(r), 1) + QStringLiteral("%"); }}},
    {{"Settlement / Stock"}, {.text = [](const Run& r) {
         // The receipt number and currency come from the run's own record, so older rows keep
         // showing what they were logged with, whatever the form holds now.
         return toll(r) ? QStringLiteral("\u2713 %1 (%2)").arg(r.receipt_doc_number,
                                                               industry::money(r.toll_fee_charged, r.currency))
                        : QStringLiteral("\u2713 Flour + Bran Taken Into Stock"); }}}};
// pageChanges goes with the register's .changed hook, catalogueChanged: a logged run can alter
// stock the sale page displays. The optical desk sets neither.
constexpr RecordAction<Run> kActions[] = {
    {.button = &kLog, .post = &logRun, .refusedTitle = "Milling Run Blocked",
     .doneTitle = {"Milling Run Logged \u2014 %1", &Run::run_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Run& r, const QString& receipt) {
         // The receipt argument is the number logRun left in posted. It is used for toll runs
         // alone; the own-grain wording does not depend on it.
         return toll(r) ? QStringLiteral("Receipt ") + receipt : QStringLiteral("Flour & Bran added to stock"); }},
     .pageChanges = true}};
// clang-format on

} // namespace milling_desk

namespace optical_desk {

using Order = OpticalRefractionLabOrder;
// Same order as kInputs, since the bindings, the live label and the post functions address fields
// by these positions.
enum Field { Patient, Prescription, Pd, Total, Deposit, PayMode, Balance, Open };
// The dispense button is placed by Action, so a column added to kColumns needs its enumerator at
// the same position or the button lands in the wrong cell.
enum Column { Number, PatientRx, TotalPrice, BalanceDue, LabStatus, Action };

// What is left to pay on an order: 14500 with a 6000 deposit leaves 8500. A deposit above the
// price gives 0, which matters because dispense() sends this figure to the store as the amount
// paid.
double balance(const Order& o)
{
    return std::max(o.total_order_price - o.deposit_paid, 0.0);
}

// Any status other than this exact text counts as still in the lab. The status cell and the offer
// of the dispense button both rest on it, so a row marked dispensed loses its button.
bool dispensed(const Order& o)
{
    return o.status == QLatin1String("dispensed_collected");
}

// Works from the typed figures, as there is no order yet, and clamps as balance() does so that the
// label and the later row agree. The form does not tie the deposit to the total, so typing 600
// against 500 is possible and shows 0.
QString balanceDue(const RegisterDialog& d, const RegisterFormFields& f)
{
    return QStringLiteral("Balance Due on Pickup: ")
        + industry::money(std::max(f.value(Total) - f.value(Deposit), 0.0), d.currency());
}

// Opens the order and receipts its deposit in one store call. As in the milling desk, posted is
// written even when the call fails, so the returned bool decides.
bool openOrder(RegisterDialog& d, Order& o, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored =
        d.store().openOpticalRefractionLabOrder(d.tenant(), o, d.fields().text(PayMode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// The lens check confirmed and the balance the row showed paid, the way the form shows at the
// click (a cash pickup is receipted as cash).
bool dispense(RegisterDialog& d, Order& o, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The amount comes from the row's order, because the Total and Deposit boxes belong to the
    // next order being typed. The payment mode does come from the form, so its one list serves
    // both new deposits and pickups.
    const bool stored = d.store().verifyLensQcAndDispenseEyewear(d.tenant(), o.id, true, balance(o),
                                                                 d.fields().text(PayMode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kOpen{.text = "  Open Rx Order && Receipt Deposit", .glyph = 0xF067};
// The style's own button at its own height: squeezed to a row button's 28 pixels, its padding clips the text.
constexpr RegisterAction kDispense{.text = "Verify QC && Dispense", .look = RegisterAction::Look::Plain, .height = -1};
constexpr RegisterChoice kPayModes[] = {{"M-Pesa"}, {"Cash"}, {"Card"}, {"Insurance"}};
// Follows the order of Field. The last row splits the six grid columns between the balance label
// (0 to 2) and the button (3 to 5). Both money boxes take whole amounts, and the prescription is
// given as .value, real content, where the patient box has only a hint.
constexpr RegisterField kInputs[] = {
    {.text = "Patient / Client Full Name", .label = "Patient Name *:", .column = 1, .clearedAfterWrite = true},
    {.value = "OD -1.75 / OS -2.00", .label = "Prescription (OD/OS) *:", .column = 3, .minimumWidth = 180},
    {.kind = FieldKind::Number, .label = "PD (mm):", .column = 5, .minimum = 40, .maximum = 80, .start = 63,
     .suffix = " mm"},
    {.kind = FieldKind::Money, .text = "", .label = "Total Order Price:", .row = 1, .column = 1, .minimum = 500,
     .maximum = 500000, .start = 14500, .decimals = 0},
    {.kind = FieldKind::Money, .text = "", .label = "Deposit Paid:", .row = 1, .column = 3, .maximum = 500000,
     .start = 6000, .decimals = 0},
    {.kind = FieldKind::Choice, .label = "Payment Mode:", .row = 1, .column = 5, .choices = kPayModes},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 3,
     .style = "font-size: 12px; font-weight: 800; color: #DC2626; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 3, .columnSpan = 3, .alignRight = true, .action = &kOpen}};
// Both inputs of balanceDue, so a change to either one brings the label up to date.
constexpr int kWatched[] = {Total, Deposit};
constexpr RecordSteps::Live kLive[] = {{Balance, kWatched, &balanceDue}};
constexpr int kStretch[] = {1, 1, 3, 1};
// The single prescription box covers both eyes and is kept as one text in od_rx_spec. PayMode is
// left out because it describes a payment and not the order.
constexpr RecordBinding<Order> kBindings[] = {
    {Patient, &Order::patient_name}, {Prescription, &Order::od_rx_spec}, {Pd, &Order::pupillary_distance_mm},
    {Total, &Order::total_order_price}, {Deposit, &Order::deposit_paid}, {RecordSource::Currency, &Order::currency}};
// Cells follow the order of Column. The last has no text source because the dispense button, or
// its done text, fills it.
constexpr RecordColumn<Order> kColumns[] = {
    {{"Order #"}, {.member = &Order::order_number}},
    {{"Patient & Rx / PD", ColumnFit::Stretch}, {.text = [](const Order& o) {
         // Filling all three placeholders in one arg() call matters here: with chained calls, a
         // typed name containing "%2" would be taken for a placeholder.
         return QStringLiteral("%1 \u00B7 %2 (PD %3mm)").arg(o.patient_name, o.od_rx_spec,
                                                              unitFigure(o.pupillary_distance_mm, 1)); }}},
    {{"Total Price"}, {.text = [](const Order& o) { return industry::money(o.total_order_price, o.currency); }}},
    {{"Balance Due"}, {.text = [](const Order& o) { return industry::money(balance(o), o.currency); }}},
    {{"Lab & Fitting Status"}, {.text = [](const Order& o) {
         return dispensed(o) ? QStringLiteral("\u2713 Dispensed") : QStringLiteral("In Optical Lab"); }}},
    {{"Action"}, {}}};
// The first action has no .column and belongs to the form's button; the second sits in each row
// and is offered until the order is dispensed, after which the done text stands in its place.
constexpr RecordAction<Order> kActions[] = {
    {.button = &kOpen, .post = &openOrder, .refusedTitle = "Rx Order Blocked",
     .doneTitle = {"Optical Order Opened \u2014 %1", &Order::order_number},
     .doneDetail = {.format = "%1", .posted = true}},
    {.button = &kDispense, .column = Action, .offered = [](const Order& o) { return !dispensed(o); },
     .doneText = "\u2713 Collected", .keepRows = true, .post = &dispense, .refusedTitle = "Dispense Blocked",
     .doneTitle = {"Eyewear Dispensed"},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Order&, const QString& receipt) {
         // An empty number means no balance receipt came back, so the toast reports the handover
         // alone.
         return receipt.isEmpty() ? QStringLiteral("Handover Complete") : QStringLiteral("Balance ") + receipt; }}}};
// clang-format on

} // namespace optical_desk

// The form, table and actions must all describe the same record type, which the template argument
// enforces. Beyond what the optical desk has, this one sets .changed, so that logging a run
// refreshes the sale page.
const RecordRegister<GrainMillingTollAndBranRun> kGrainMillingTollDesk{
    .frame = startingSize(
        {.title = "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)",
         .header = RegisterFrame::Header::Guide,
         .headerText = "Posho, Maize Flour & Oil Milling Toll & Yield Ledger",
         .captionText = "Record walk-in customer milling toll fees (issuing a POS receipt) OR mill your own raw grain "
                        "to automatically add finished flour and bran into stock.",
         .guideSteps = "Select milling mode, enter grain input kg, flour output kg, bran byproduct kg, and milling "
                       "fee \u2192 click 'Log Milling Run'.",
         .badgeGlyph = 0xF51E,
         .accent = "#16A34A",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = milling_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = milling_desk::kStretch,
                  .placeholdersWhole = true},
         .rowHeight = 46,
         .family = &FamilyRegistry::grainMillingRuns}),
    .columns = milling_desk::kColumns,
    .form = milling_desk::kBindings,
    .actions = milling_desk::kActions,
    .records = &VaultDatabase::getGrainMillingRuns,
    .opens = &industry::storePresent,
    .changed = &milling_desk::catalogueChanged,
    .live = milling_desk::kLive};

const RecordRegister<OpticalRefractionLabOrder> kOpticalRefractionLabDesk{
    .frame = startingSize(
        {.title = "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)",
         .header = RegisterFrame::Header::Guide,
         .headerText = "Optician & Eye Clinic Refraction Rx & Lens Lab",
         .captionText = "Capture patient OD/OS lens prescriptions and pupillary distance (PD), take an order "
                        "deposit, and dispense eyewear once lens QC passes.",
         .guideSteps = "Enter patient name, Rx prescription, PD, total price, and deposit \u2192 click 'Verify QC & "
                       "Dispense' when glasses are ready for pickup.",
         .badgeGlyph = 0xF06E,
         .accent = "#DC2626",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = optical_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = optical_desk::kStretch,
                  .placeholdersWhole = true},
         .rowHeight = 46,
         .family = &FamilyRegistry::opticalLabOrders}),
    .columns = optical_desk::kColumns,
    .form = optical_desk::kBindings,
    .actions = optical_desk::kActions,
    .records = &VaultDatabase::getOpticalRefractionLabOrders,
    .opens = &industry::storePresent,
    .live = optical_desk::kLive};

} // namespace zuvenika
