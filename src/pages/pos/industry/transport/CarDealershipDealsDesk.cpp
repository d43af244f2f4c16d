/*
 * Declares the desk that releases a sold vehicle against a bank transfer once its logbook is
 * verified. Buyer, inspection reference, both prices and the sign-off are bound to a
 * CarDealershipSalesDeal, which gatedPost hands to
 * TransportVault::verifyNtsaAndReleaseVehicleDeal. The list shows what is left to pay through
 * netPayable, a display helper that takes no part in the posting.
 */
#include "pages/pos/industry/transport/CarDealershipDealsDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

#include <algorithm>

namespace zuvenika {

namespace vehicle_deal_desk {

using Deal = CarDealershipSalesDeal;
// These number the inputs in the order of kInputs. Swapping ListPrice and TradeIn in one place
// alone would exchange the two amounts on the deal.
enum Field { Buyer, Reference, ListPrice, TradeIn, Verified };

// The family's price less its trade-in, held at 0: a stored deal whose allowance reaches the
// price shows nothing payable rather than a credit.
QString netPayable(const Deal& r)
{
    // A list price of 100000 under a trade-in of 1200000 comes to -1100000, which max turns into
    // 0.0 before it is formatted in the deal's currency.
    return industry::money(std::max(industry::amountOf(industry::kCarDealPolicy, r), 0.0), r.currency);
}

// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Verify NTSA && Release");
constexpr RegisterChoice kVerified[] = {{"NTSA TIMS Verified \u2713"}, {"Unverified (Block)"}};
// The two price ranges are independent: the list price may be as low as 100000 while the trade-in
// may reach 30000000. The inputs alone therefore do not keep the allowance below the price, and
// netPayable needs its floor.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Buyer Name & National ID", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "List ", .minimum = 100000, .maximum = 50000000, .start = 4200000},
    {.kind = FieldKind::Number, .text = "Trade ", .maximum = 30000000, .start = 1200000},
    {.kind = FieldKind::SignOff, .choices = kVerified}, {.kind = FieldKind::Action, .action = &kRelease}};
constexpr RecordBinding<Deal> kBindings[] = {
    {Buyer, &Deal::buyer_name_and_id}, {Reference, &Deal::chassis_inspection_cert_ref},
    {ListPrice, &Deal::vehicle_list_price}, {TradeIn, &Deal::trade_in_allowance_credit},
    {Verified, &Deal::ntsa_tims_logbook_verified}, {RecordSource::Currency, &Deal::currency}};
constexpr RecordColumn<Deal> kColumns[] = {
    {{"Deal #"}, {.member = &Deal::deal_number}},
    {{"Buyer & Vehicle Chassis", ColumnFit::Stretch},
     {.member = &Deal::buyer_name_and_id, .joined = &Deal::vehicle_make_model_chassis}},
    {{"NTSA TIMS Ref"},
     {.text = &industry::referenceCell<Deal, &Deal::chassis_inspection_cert_ref, &industry::passesGate>}},
    {{"Net Payable"}, {.text = &netPayable}},
    {{"Receipt #"}, {.text = &industry::documentCell<Deal, &Deal::receipt_doc_number>}}};

// .size is set here in place of the default that DeskDefinition would give.
constinit const DeskDefinition<Deal> kDesk{
    .size = {1060, 600}, .family = &FamilyRegistry::carDealershipDeals,
    .records = &TransportVault::sharedCarDealershipDeals,
    .verifyAndBill = &industry::gatedPost<&TransportVault::verifyNtsaAndReleaseVehicleDeal, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kRelease, .columns = kColumns,
    .doneTitle = {"Vehicle Released \u2014 %1", &Deal::deal_number}, .refusedTitle = "NTSA Logbook Gate Blocked",
    .prepare = &industry::referencePlaceholder<Deal, Reference, &industry::referenceSample>};
// clang-format on

} // namespace vehicle_deal_desk

const DeskDefinition<CarDealershipSalesDeal>& kCarDealershipDealsDesk = vehicle_deal_desk::kDesk;

ZUVENIKA_DESK_RUN(kCarDealershipDealsDesk);

} // namespace zuvenika
