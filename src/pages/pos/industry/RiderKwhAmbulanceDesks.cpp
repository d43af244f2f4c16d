/*
 * Declares three counter desks: rider cash-on-delivery settlement, prepaid electricity vending and
 * ambulance billing. Each has a single form action that binds the typed values into a record and
 * posts it through industry::paidPost, instantiated with the store method to call; two of them
 * first set a member the form has no field for. No button sits in a row, so the tables only report
 * what was stored, partly with figures worked out again from the record. Field enumerators are
 * positions in kInputs and must keep its order.
 */
#include "pages/pos/industry/RiderKwhAmbulanceDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace rider_cod_desk {

using Sheet = RiderCodRemittanceSheet;
// Matches the first four entries of kInputs. The button comes fifth and has no enumerator, as
// nothing refers to it by position.
enum Field { Rider, Merchant, Collected, Fee };

// What the merchant gets once the courier's fee is taken off: 48000 less 3600 leaves 44400. A
// negative fee counts as 0, so it cannot raise the payout, and a fee above the collection gives 0
// and not a debt.
double netPayout(const Sheet& s)
{
    return std::max(s.gross_cod_collected - std::max(s.courier_delivery_fee_total, 0.0), 0.0);
}

// The rider is taken to have handed in the whole collection: the form has no field for it.
bool settle(RegisterDialog& d, Sheet& s, QString* posted, QString* error)
{
    // Has to come before the post, since the store receives the sheet as it stands then. With the
    // two amounts equal, a sheet from this desk never shows a shortfall on the rider's side.
    s.rider_cash_remitted = s.gross_cod_collected;
    // The store method is a template argument, so one helper serves several record types and this
    // function only adds the remitted amount before it.
    return industry::paidPost<&VaultDatabase::reconcileRiderCodAndSettleMerchant>(d, s, posted, error);
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Reconcile && Settle COD");
// The limits of the two amounts are independent: a collection of 100 with a fee of 500 can be
// typed, a case in which netPayout() shows 0. Rider and merchant are marked to clear after a
// write, the amounts are not.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Rider Name & Bike Reg", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Merchant / Online Store", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "COD: ", .minimum = 100, .maximum = 10000000, .start = 48000},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 50, .maximum = 500000, .start = 3600},
    {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Sheet> kBindings[] = {
    {Rider, &Sheet::rider_name}, {Merchant, &Sheet::merchant_client_name},
    {Collected, &Sheet::gross_cod_collected}, {Fee, &Sheet::courier_delivery_fee_total},
    {RecordSource::Currency, &Sheet::currency}};
// The payout is derived from the sheet each time the cell is drawn up, so it follows the stored
// collection and fee and is not a figure of its own.
constexpr RecordColumn<Sheet> kColumns[] = {
    {{"Sheet #"}, {.member = &Sheet::remittance_number}},
    {{"Rider & Merchant", ColumnFit::Stretch},
     {.member = &Sheet::rider_name, .joined = &Sheet::merchant_client_name, .separator = " -> "}},
    {{"Gross COD"}, {.text = [](const Sheet& s) { return industry::money(s.gross_cod_collected, s.currency); }}},
    {{"Delivery Fee Receipt"}, {.text = [](const Sheet& s) {
         // The receipt number comes first and the fee follows in brackets as a whole number
         // without currency, which the gross amount beside it already shows.
         return QStringLiteral("%1 (%2)").arg(s.delivery_fee_receipt_doc,
                                              moneyText(s.courier_delivery_fee_total, {.decimals = 0})); }}},
    {{"Net Merchant Payout"}, {.text = [](const Sheet& s) { return industry::money(netPayout(s), s.currency); }}}};
// .posted fills the %1 of the detail with the document number that settle passed back, while the
// title takes the sheet's own remittance number.
constexpr RecordAction<Sheet> kActions[] = {
    {.button = &kSettle, .post = &settle, .refusedTitle = "COD Reconciliation Blocked",
     .doneTitle = {"COD Settled \u2014 %1", &Sheet::remittance_number},
     .doneDetail = {.format = "Fee Receipt %1", .posted = true}}};
// clang-format on

} // namespace rider_cod_desk

namespace kwh_token_desk {

using Vend = PrepaidSubMeterTokenVend;
// The first four entries of kInputs by position; the vend button follows them unnamed.
enum Field { Meter, Unit, Tendered, Rate };
enum Column { Number, MeterUnit, Energy, Token, Receipt };

// Every vend from the counter carries the mini-grid's standing charge; the form has no field for it.
bool vend(RegisterDialog& d, Vend& v, QString* posted, QString* error)
{
    // Set before the post so that it reaches the store within the record. The form's lowest
    // amount, 200, is 50 above this charge; raising the charge to 200 or more would call for a
    // higher minimum as well.
    v.standing_charge_deducted = 150;
    return industry::paidPost<&VaultDatabase::vendPrepaidElectricityToken>(d, v, posted, error);
}

// clang-format off
constexpr RegisterAction kVend = industry::primaryAction("  Vend 20-Digit Token");
// The meter number is given as .value, so the box starts with real content, while the unit has
// just a hint and is the one field marked to clear after a vend.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "STS-3728-9901"},
    {.kind = FieldKind::Text, .text = "Tenant / Apartment Unit", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Amount: ", .minimum = 200, .maximum = 500000, .start = 1650},
    {.kind = FieldKind::Number, .text = "Rate/kWh: ", .minimum = 1, .maximum = 500, .start = 25},
    {.kind = FieldKind::Action, .action = &kVend}};
// The bindings carry the tendered amount and the rate, not the energy: the kWh figure is derived
// from the record by meterVendKwh().
constexpr RecordBinding<Vend> kBindings[] = {
    {Meter, &Vend::meter_serial_number}, {Unit, &Vend::tenant_or_unit_name},
    {Tendered, &Vend::amount_tendered}, {Rate, &Vend::rate_per_kwh},
    {RecordSource::Currency, &Vend::currency}};
constexpr RecordColumn<Vend> kColumns[] = {
    {{"Vend #"}, {.member = &Vend::vend_number}},
    {{"Meter & Unit"}, {.text = [](const Vend& v) {
         // The unit comes before the meter number, the reverse of the form. One arg() call fills
         // both, so a percent sign in either text does no harm.
         return QStringLiteral("%1 (%2)").arg(v.tenant_or_unit_name, v.meter_serial_number); }}},
    {{"Vended kWh"}, {.text = [](const Vend& v) {
         // Format 'f' with one decimal gives a fixed, ungrouped figure, so 60 reads "60.0 kWh" and
         // 59.96 also rounds to it. The rounding affects the display alone.
         return QString::number(meterVendKwh(v), 'f', 1) + QStringLiteral(" kWh"); }}},
    // The token is what the customer keys into the meter: the column that takes the room.
    {{"20-Digit STS Token", ColumnFit::Stretch}, {.member = &Vend::token_code_20_digit}},
    {{"Receipt"}, {.text = [](const Vend& v) {
         return QStringLiteral("%1 (%2)").arg(v.receipt_doc_number, moneyText(v.amount_tendered, {.decimals = 0})); }}}};
// vend passes back a receipt number, yet the detail names the token member instead, because the
// token is what the customer needs at once; the receipt can be read in the table.
constexpr RecordAction<Vend> kActions[] = {
    {.button = &kVend, .post = &vend, .refusedTitle = "Token Vend Blocked",
     .doneTitle = {"Token Vended \u2014 %1", &Vend::vend_number}, .doneDetail = {"%1", &Vend::token_code_20_digit}}};
// clang-format on

} // namespace kwh_token_desk

namespace ambulance_desk {

using Transfer = AmbulanceDispatchTransferCase;
// Positions of the five value fields in kInputs, ahead of the dispatch button.
enum Field { Patient, Unit, Distance, Oxygen, Settlement };

// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Dispatch && Bill");
// The second text of each pair is the value that ends up in settlement_mode; the first can be
// reworded without touching stored records.
constexpr RegisterChoice kSettlements[] = {
    {"Insurer Pre-Auth Invoice", "insurer_preauth_invoice"}, {"Direct Patient Receipt", "direct_patient_receipt"}};
// Distance and oxygen set an upper limit and a starting value but no minimum of their own. The
// patient or insurer name is marked to clear after a write; the unit stays for the next dispatch.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient / Medical Insurer Name", .stretch = 1, .clearedAfterWrite = true},
    // As wide as the unit and crew it starts with, so the clerk sees the whole of it.
    {.kind = FieldKind::Text, .value = "ICU-AMB-04 \u00B7 KDJ 910A", .minimumWidth = 210},
    {.kind = FieldKind::Number, .maximum = 2000, .start = 40, .suffix = " km"},
    {.kind = FieldKind::Number, .maximum = 5000, .start = 100, .suffix = " L O2"},
    {.kind = FieldKind::Choice, .choices = kSettlements},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// Settlement is bound without RecordRead::Shown, unlike the licence list of the driving desk,
// because its choices have stored values to read.
constexpr RecordBinding<Transfer> kBindings[] = {
    {Patient, &Transfer::patient_or_insurer_name}, {Unit, &Transfer::ambulance_reg_and_crew},
    {Distance, &Transfer::loaded_patient_km}, {Oxygen, &Transfer::oxygen_liters_consumed},
    {Settlement, &Transfer::settlement_mode}, {RecordSource::Currency, &Transfer::currency}};
// The total tariff is computed from the record by ambulanceTariffTotal() and shown in the record's
// own currency, so no total has to be bound from the form.
constexpr RecordColumn<Transfer> kColumns[] = {
    {{"Dispatch #"}, {.member = &Transfer::dispatch_number}},
    {{"Patient / Insurer & Unit", ColumnFit::Stretch},
     {.member = &Transfer::patient_or_insurer_name, .joined = &Transfer::ambulance_reg_and_crew}},
    {{"Distance & Oxygen"}, {.text = [](const Transfer& c) {
         // Zero decimals round for display, so 40.6 km reads as 41 km; the stored distance that
         // the tariff is worked out from keeps its fraction.
         return QStringLiteral("%1 km \u00B7 %2L O2")
             .arg(QString::number(c.loaded_patient_km, 'f', 0), QString::number(c.oxygen_liters_consumed, 'f', 0)); }}},
    {{"Total Tariff"}, {.text = [](const Transfer& c) { return industry::money(ambulanceTariffTotal(c), c.currency); }}},
    {{"Document"}, {.text = &industry::documentCell<Transfer, &Transfer::doc_number>}}};
// paidPost is used directly as the .post hook, with no wrapper like settle or vend, because no
// member has to be filled in between the form and the store.
constexpr RecordAction<Transfer> kActions[] = {
    // The base fee, both rates and the standby fee are the service's tariff the record carries.
    {.button = &kDispatch, .post = &industry::paidPost<&VaultDatabase::dispatchAndBillAmbulanceTransfer>,
     .refusedTitle = "Dispatch Blocked",
     .doneTitle = {"Ambulance Billed \u2014 %1", &Transfer::dispatch_number},
     .doneDetail = {.format = "Document %1", .posted = true}}};
// clang-format on

} // namespace ambulance_desk

// The records getter and the frame's family must name the same kind of record as the template
// argument. The getter is checked by type, but the family has to be kept in step by hand.
const RecordRegister<RiderCodRemittanceSheet> kRiderCodRemittanceDesk{
    .frame = industry::compactFrame(
        {.title = "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)",
         .open = {980, 600},
         .form = {.fields = rider_cod_desk::kInputs},
         .family = &FamilyRegistry::riderCodRemittances}),
    .columns = rider_cod_desk::kColumns,
    .form = rider_cod_desk::kBindings,
    .actions = rider_cod_desk::kActions,
    .records = &VaultDatabase::getRiderCodRemittances};

// Shares the compact frame and 980 by 600 opening size with its two neighbours, so a change of
// size meant for all three has to be made in each.
const RecordRegister<PrepaidSubMeterTokenVend> kPrepaidKwhTokenDesk{
    .frame = industry::compactFrame(
        {.title = "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)",
         .open = {980, 600},
         .form = {.fields = kwh_token_desk::kInputs},
         .family = &FamilyRegistry::prepaidSubmeterVends}),
    .columns = kwh_token_desk::kColumns,
    .form = kwh_token_desk::kBindings,
    .actions = kwh_token_desk::kActions,
    .records = &VaultDatabase::getPrepaidSubMeterTokenVends};

// Like the other two, it sets no .live, .prepare or .changed hook: its whole behaviour lies in the
// bindings and the one action.
const RecordRegister<AmbulanceDispatchTransferCase> kAmbulanceDispatchDesk{
    .frame = industry::compactFrame(
        {.title = "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)",
         .open = {980, 600},
         .form = {.fields = ambulance_desk::kInputs},
         .family = &FamilyRegistry::ambulanceDispatchCases}),
    .columns = ambulance_desk::kColumns,
    .form = ambulance_desk::kBindings,
    .actions = ambulance_desk::kActions,
    .records = &VaultDatabase::getAmbulanceDispatchCases};

} // namespace zuvenika
