/*
 * Runs a register of spectacle orders from deposit to handover. The form opens an order through
 * openOrder, with a live label showing what will be left to pay, and the row button hands the
 * glasses over through dispense. Both steps read the payment mode from the same form box at the
 * click and return a receipt number for the closing message. The order's status decides whether
 * the row still offers its button.
 */
#include "pages/pos/industry/health/OpticalRefractionLabDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/PosPage.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/health/HealthVault.h"

#include <algorithm>

namespace zuvenika {

namespace optical_desk {

using Order = OpticalRefractionLabOrder;
// Positions in kInputs. Besides the bindings, the live label and both posting functions look boxes
// up by these names, so a changed order would make them read the wrong box.
enum Field { Patient, Prescription, Pd, Total, Deposit, PayMode, Balance, Open };
enum Column { Number, PatientRx, TotalPrice, BalanceDue, LabStatus, Action };

// The form lets the deposit exceed the total, so the result stops at zero: 14,500 less 6,000
// leaves 8,500, while 14,500 less 16,000 leaves 0.
double balance(const Order& o)
{
    return std::max(o.total_order_price - o.deposit_paid, 0.0);
}

bool dispensed(const Order& o)
{
    return o.status == QLatin1String(kOpticalRefractionLabOrderDispensedCollected);
}

// The same sum as balance(), taken from the boxes before an order exists; keep the two in step, or
// the label will promise another figure than the row shows.
QString balanceDue(const RegisterDialog& d, const RegisterFormFields& f)
{
    return QStringLiteral("Balance Due on Pickup: ")
        + industry::money(std::max(f.value(Total) - f.value(Deposit), 0.0), d.currency());
}

bool openOrder(RegisterDialog& d, Order& o, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The payment mode is read from the form here because kBindings does not carry it into the
    // order.
    const bool stored =
        d.face<HealthVault>().openOpticalRefractionLabOrder(d.tenant(), o, d.fields().text(PayMode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// The lens check confirmed and the balance the row showed paid, the way the form shows at the
// click (a cash pickup is receipted as cash).
bool dispense(RegisterDialog& d, Order& o, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The literal true is the lens check's result, so the click itself stands as the confirmation.
    // The amount is worked out from the order's own total and deposit, not from the form, which
    // may hold figures for another customer.
    const bool stored = d.face<HealthVault>().verifyLensQcAndDispenseEyewear(d.tenant(), o.id, true, balance(o),
                                                                 d.fields().text(PayMode, true), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kOpen{.text = "  Open Rx Order && Receipt Deposit", .glyph = 0xF067};
// The style's own button at its own height: squeezed to a row button's 28 pixels, its padding clips the text.
constexpr RegisterAction kDispense{.text = "Verify QC && Dispense", .look = RegisterAction::Look::Plain, .height = -1};
// One list serves both the deposit on a new order and the balance at pickup.
constexpr RegisterChoice kPayModes[] = {{"M-Pesa"}, {"Cash"}, {"Card"}, {"Insurance"}};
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
// These are the boxes balanceDue reads. If it comes to use another one, add that here too, or the
// label can go stale.
constexpr int kWatched[] = {Total, Deposit};
constexpr RecordSteps::Live kLive[] = {{Balance, kWatched, &balanceDue}};
constexpr int kStretch[] = {1, 1, 3, 1};
// The prescription box holds both eyes in one text, and all of it is stored in od_rx_spec.
constexpr RecordBinding<Order> kBindings[] = {
    {Patient, &Order::patient_name}, {Prescription, &Order::od_rx_spec}, {Pd, &Order::pupillary_distance_mm},
    {Total, &Order::total_order_price}, {Deposit, &Order::deposit_paid}, {RecordSource::Currency, &Order::currency}};
// The last column has no cell text of its own; kActions puts the dispense button there, or the
// collected mark once the order is dispensed.
constexpr RecordColumn<Order> kColumns[] = {
    {{"Order #"}, {.member = &Order::order_number}},
    {{"Patient & Rx / PD", ColumnFit::Stretch}, {.text = [](const Order& o) {
         // Passing all values to one arg call fills the places in a single pass, so a percent sign
         // and digit inside a patient's name is not taken for a placeholder.
         return QStringLiteral("%1 \u00B7 %2 (PD %3mm)").arg(o.patient_name, o.od_rx_spec,
                                                              desk_kit::ungroupedFigure(o.pupillary_distance_mm, 1)); }}},
    {{"Total Price"}, {.text = [](const Order& o) { return industry::money(o.total_order_price, o.currency); }}},
    {{"Balance Due"}, {.text = [](const Order& o) { return industry::money(balance(o), o.currency); }}},
    {{"Lab & Fitting Status"}, {.text = [](const Order& o) {
         return dispensed(o) ? QStringLiteral("\u2713 Dispensed") : QStringLiteral("In Optical Lab"); }}},
    {{"Action"}, {}}};
constexpr RecordAction<Order> kActions[] = {
    {.button = &kOpen, .post = &openOrder, .refusedTitle = "Rx Order Blocked",
     .doneTitle = {"Optical Order Opened \u2014 %1", &Order::order_number},
     .doneDetail = {.format = "%1", .posted = true}},
    {.button = &kDispense, .column = Action, .offered = [](const Order& o) { return !dispensed(o); },
     .doneText = "\u2713 Collected", .keepRows = true, .post = &dispense, .refusedTitle = "Dispense Blocked",
     .doneTitle = {"Eyewear Dispensed"},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Order&, const QString& receipt) {
         // Without a receipt number the message only confirms the handover; otherwise the number
         // follows the word Balance.
         return receipt.isEmpty() ? QStringLiteral("Handover Complete") : QStringLiteral("Balance ") + receipt; }}}};
// clang-format on

} // namespace optical_desk

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this file.
constinit const RecordRegister<OpticalRefractionLabOrder> kOpticalRefractionLabDesk{
    .frame = desk_kit::startingSize(
        {.header = RegisterFrame::Header::Guide,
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
    .records = &HealthVault::getOpticalRefractionLabOrders,
    .opens = &industry::storePresent,
    .live = optical_desk::kLive};

ZUVENIKA_DESK_RUN(kOpticalRefractionLabDesk);

} // namespace zuvenika
