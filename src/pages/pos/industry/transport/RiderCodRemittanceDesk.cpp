/*
 * Defines the register that reconciles the cash a rider collected and settles the merchant. The
 * form takes the rider, merchant, collection, courier fee and pay mode, and the bindings fill a
 * remittance sheet. Its action goes through a local function that completes the sheet before the
 * vault call. In the table, the merchant's payout is worked out from the stored collection and
 * fee, and the fee's receipt stands beside its amount.
 */
#include "pages/pos/industry/transport/RiderCodRemittanceDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

#include <algorithm>

namespace zuvenika {

namespace rider_cod_desk {

using Sheet = RiderCodRemittanceSheet;
// Positions of the first four inputs; Collected and Fee are neighbouring numbers, so swapping them
// would still compile but exchange the two amounts.
enum Field { Rider, Merchant, Collected, Fee };

// The merchant's share after the courier fee. A collection of 48000 with a fee of 3600 gives
// 44400.
double netPayout(const Sheet& s)
{
    // The inner floor stops a negative fee from raising the payout above the collection. The outer
    // one stops it going below zero: 100 collected with a fee of 500 gives 0, not -400.
    return std::max(s.gross_cod_collected - std::max(s.courier_delivery_fee_total, 0.0), 0.0);
}

// The rider is taken to have handed in the whole collection: the form has no field for it.
bool settle(RegisterDialog& d, Sheet& s, QString* posted, QString* error)
{
    // Must come before the post, which is handed this same sheet. The value stays on the sheet
    // even if the post then fails.
    s.rider_cash_remitted = s.gross_cod_collected;
    // The result and both output texts are passed on untouched, so the caller sees what paidPost
    // reported.
    return industry::paidPost<&TransportVault::reconcileRiderCodAndSettleMerchant>(d, s, posted, error);
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Reconcile && Settle COD");
// The limits are checked for each input alone, so a fee larger than the collection can be entered;
// netPayout then gives zero.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Rider Name & Bike Reg", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Merchant / Online Store", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "COD: ", .minimum = 100, .maximum = 10000000, .start = 48000},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 50, .maximum = 500000, .start = 3600},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kSettle}};
// The cash handed in is missing here on purpose: settle fills it from the collection.
constexpr RecordBinding<Sheet> kBindings[] = {
    {Rider, &Sheet::rider_name}, {Merchant, &Sheet::merchant_client_name},
    {Collected, &Sheet::gross_cod_collected}, {Fee, &Sheet::courier_delivery_fee_total},
    {RecordSource::Currency, &Sheet::currency}};
// The separator shows the direction of the money, from rider to merchant.
constexpr RecordColumn<Sheet> kColumns[] = {
    {{"Sheet #"}, {.member = &Sheet::remittance_number}},
    {{"Rider & Merchant", ColumnFit::Stretch},
     {.member = &Sheet::rider_name, .joined = &Sheet::merchant_client_name, .separator = " -> "}},
    {{"Gross COD"}, {.text = [](const Sheet& s) { return industry::money(s.gross_cod_collected, s.currency); }}},
    {{"Delivery Fee Receipt"}, {.text = [](const Sheet& s) {
         // The amount is written without decimals and no currency is passed, unlike the money
         // columns on either side.
         return QStringLiteral("%1 (%2)").arg(s.delivery_fee_receipt_doc,
                                              moneyText(s.courier_delivery_fee_total, {.decimals = 0})); }}},
    {{"Net Merchant Payout"}, {.text = [](const Sheet& s) { return industry::money(netPayout(s), s.currency); }}}};
// Posts through settle and not straight to the vault, since the sheet is incomplete until settle
// has run.
constexpr RecordAction<Sheet> kActions[] = {
    {.button = &kSettle, .post = &settle, .refusedTitle = "COD Reconciliation Blocked",
     .doneTitle = {"COD Settled \u2014 %1", &Sheet::remittance_number},
     .doneDetail = {.format = "Fee Receipt %1", .posted = true}}};
// clang-format on

} // namespace rider_cod_desk

// Sets no opens or prepare hook, so those members keep the defaults of RecordRegister.
constinit const RecordRegister<RiderCodRemittanceSheet> kRiderCodRemittanceDesk{
    .frame = industry::compactFrame({.open = {980, 600},
                                     .form = {.fields = rider_cod_desk::kInputs},
                                     .family = &FamilyRegistry::riderCodRemittances}),
    .columns = rider_cod_desk::kColumns,
    .form = rider_cod_desk::kBindings,
    .actions = rider_cod_desk::kActions,
    .records = &TransportVault::getRiderCodRemittances};

ZUVENIKA_DESK_RUN(kRiderCodRemittanceDesk);

} // namespace zuvenika
