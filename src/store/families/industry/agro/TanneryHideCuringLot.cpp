// Tannery hide lots: the butcher paid for the accepted hides and those hides taken into stock as a
// new wet-blue item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"

#include <algorithm>

namespace zuvenika {

using HideLot = TanneryHideCuringLot;

ZUVENIKA_RECORD_DEFINE(TanneryHideCuringLot, ZUVENIKA_TANNERY_HIDE_CURING_LOT);

namespace {

// The sum owed to the butcher, used by both the voucher and the audit text so that the two agree.
// A negative rate counts as 0. With 100 hides delivered, 6 rejected and a rate of 900 it is 94 ×
// 900 = 84,600.
double hidePayout(const HideLot& l)
{
    return std::max(l.buy_rate_per_accepted_hide, 0.0) * tanneryAcceptedHides(l);
}

} // namespace

int tanneryAcceptedHides(const HideLot& l)
{
    // The inner clamp keeps a negative rejected count from adding hides: 100 delivered and -5
    // rejected give 100, not 105. The outer one turns 5 delivered and 8 rejected into 0.
    return std::max(l.raw_hides_delivered_count - std::max(l.rejected_putrefied_count, 0), 0);
}

// Carries no field requirements of its own; this family's input checks are in the operation's
// valid lambda below.
const FamilySpec<HideLot> kTanneryHideLots{
    .family = FamilyRegistry::tanneryHideLots, .initialStatus = kTanneryHideCuringLotWetBlueIntaked,
    .audit = {.type = "tannery_wetblue_intaked", .summary = [](const HideLot& l) {
                  return QStringLiteral("Taken in %1 (%2 hides · Payout %3)")
                      .arg(l.lot_number, QString::number(tanneryAcceptedHides(l)), fixed(hidePayout(l), 0));
              }}};
// Names no amount, because the payout is worked out by hidePayout. The gate here is a flag alone,
// with no reference to enter.
const Policy<HideLot> industry::kTanneryHidePolicy{
    .spec = kTanneryHideLots, .party = &HideLot::abattoir_or_butcher_supplier,
    .gate = {.flag = &HideLot::salt_curing_brine_verified,
             .text = "Tannery Curing Gate Blocked: Raw hides must pass salt-curing preservation check before wet-blue "
                     "drum intake."},
    .document = &HideLot::payout_voucher_ref};
ZUVENIKA_FAMILY_GET(AgroVault::getTanneryHideLots, kTanneryHideLots);

// Hands create two lambdas: valid, which judges the input, and post, which pays the butcher and
// stocks the leather. Both report through the same error pointer.
bool AgroVault::gradeHidesPayButcherAndIntakeWetBlue(const QString& tenantId, HideLot& lot, bool enforceComplianceGate,
                                                     const QString& paymentMethod, ExpenseBill* outExpenseBill,
                                                     QString* error)
{
    const auto valid = [&](FamilyList<HideLot>&, HideLot& l) {
        // Delivered must exceed rejected, so 6 delivered with 6 rejected is refused and at least
        // one hide is left to pay for. The negated comparison on the rate also refuses a value
        // that is not a number.
        if (l.abattoir_or_butcher_supplier.trimmed().isEmpty()
            || !(l.raw_hides_delivered_count > std::max(l.rejected_putrefied_count, 0))
            || !(l.buy_rate_per_accepted_hide > 0.01))
            return failWith(error, QStringLiteral("Enter abattoir/butcher supplier, accepted hide count (>0), and buy "
                                                  "rate per hide."));
        // The curing gate is consulted only when the caller asks for it; the field checks above
        // hold either way.
        return !enforceComplianceGate || passesGate(l)
            || failWith(error, QString::fromUtf8(kTanneryHidePolicy.gate.text));
    };
    // Filled inside post but declared outside it, so that it outlives the lambda and can be passed
    // to postedOut at the end.
    ExpenseBill bill;
    const auto post = [&](FamilyList<HideLot>& list, HideLot& l) {
        const int hides = tanneryAcceptedHides(l);
        const Payout payout{.vendor = l.abattoir_or_butcher_supplier, .amount = hidePayout(l),
                            .notes = QStringLiteral("Tannery Raw Hide Lot %1 — %2/%3 accepted (%4)")
                                         .arg(l.lot_number, QString::number(hides),
                                              QString::number(l.raw_hides_delivered_count), l.species_and_quality_grade),
                            .failure = "Failed to post butcher raw hide acquisition voucher."};
        // Stock receives the accepted hides, not the delivered ones, under an SKU made from the
        // lot number, such as WBL-TNR-HID-0001. A selling price below 1 is raised to 1. The
        // voucher reference and stock item id are passed by address into the lot, linking it to
        // both.
        return buyIn(core(), list.tenant(), payout,
                     {.sku = QStringLiteral("WBL-") + l.lot_number,
                       .name = QStringLiteral("Wet-Blue Leather (%1 · %2)").arg(l.species_and_quality_grade, l.lot_number),
                       .unit = "hides", .quantity = double(hides), .price = std::max(l.wet_blue_sell_price_per_hide, 1.0)},
                     paymentMethod, l.currency, &l.payout_voucher_ref, &bill, &l.wet_blue_stock_item_id, error);
    };
    return postedOut(FamilyList<HideLot>::create(core(), kTanneryHideLots, tenantId, lot, error,
                                                 {.check = valid, .step = post}),
                     outExpenseBill, bill);
}

} // namespace zuvenika
