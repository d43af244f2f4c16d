// Fishery catch landings: the fisher paid for the whole catch and its fillets taken into stock as a
// new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"

#include <algorithm>

namespace zuvenika {

using Landing = FisheryCatchLandingFilletBatch;

// Kept out of the unnamed namespace so that other code can link to the record's functions.
ZUVENIKA_RECORD_DEFINE(FisheryCatchLandingFilletBatch, ZUVENIKA_FISHERY_CATCH_LANDING_FILLET_BATCH);

namespace {

// Used for the required fields and for the loss check alike, so it names the loss range although
// the spec does not test it.
constexpr const char* kEnterLanding =
    "Enter boat/fisherman name, gross catch kg, valid gutting/ice loss %, and buy rate/kg.";

} // namespace

// Gives the weight that goes into stock. The audit line, the voucher notes and the item quantity
// all call on it, so they agree for the same landing.
double fisheryFilletKg(const Landing& l)
{
    return std::max(l.whole_catch_gross_kg, 0.0) * keptShare(l.ice_and_gutting_loss_pct, 0.1);
}

// The catch and the buying rate have lower bounds here; the gutting loss, which needs an upper
// bound too, is checked in the landing operation.
const FamilySpec<Landing> kFisheryCatchLandings{
    .family = FamilyRegistry::fisheryCatchLandings,
    .require = {{.texts = {&Landing::boat_or_fisherman_name},
                 .above = {{&Landing::whole_catch_gross_kg, 0.01}, {&Landing::buy_rate_per_whole_kg, 0.01}},
                 .message = kEnterLanding}},
    .audit = {.type = "fishery_landing_processed", .summary = [](const Landing& l) {
                  return QStringLiteral("Landed %1 (%2 kg whole -> %3 kg fillets)")
                      .arg(l.landing_number, fixed(l.whole_catch_gross_kg, 1), fixed(fisheryFilletKg(l), 1));
              }}};
// The payout voucher is the landing's document. No gate is given, so nothing beyond the entries
// themselves is asked for.
const Policy<Landing> industry::kFisheryLandingPolicy{.spec = kFisheryCatchLandings,
                                                      .party = &Landing::boat_or_fisherman_name,
                                                      .document = &Landing::payout_voucher_ref};
ZUVENIKA_FAMILY_GET(AgroVault::getFisheryCatchLandings, kFisheryCatchLandings);

bool AgroVault::weighFishLandingPayoutAndIntakeFillets(const QString& tenantId, Landing& landing,
                                                       const QString& paymentMethod, ExpenseBill* billOut,
                                                       QString* error)
{
    // A loss of 0 is accepted and one of 80 refused, so some fillet weight is left from a valid
    // catch. A value that is not a number fails the comparisons and is refused.
    const auto valid = [error](FamilyList<Landing>&, Landing& l) {
        return (l.ice_and_gutting_loss_pct >= 0 && l.ice_and_gutting_loss_pct < 80)
            || failWith(error, QString::fromUtf8(kEnterLanding));
    };
    ExpenseBill bill;
    const auto post = [&](FamilyList<Landing>& list, Landing& l) {
        // The fisher is paid on the whole weight and the loss falls on the buyer: 100 kg at 300
        // costs 30000 whatever the loss, while the stock grows by the fillets alone. Catch and
        // rate are raised to 0 separately, so two negatives cannot make a positive payout.
        const double gross = std::max(l.whole_catch_gross_kg, 0.0), fillets = fisheryFilletKg(l);
        const Payout payout{.vendor = l.boat_or_fisherman_name, .amount = gross * std::max(l.buy_rate_per_whole_kg, 0.0),
                            .notes = QStringLiteral("Fishery Catch Landing %1 — %2 kg whole %3 (%4 kg fillets)")
                                         .arg(l.landing_number, fixed(l.whole_catch_gross_kg, 1), l.species_name,
                                              fixed(fillets, 1)),
                            .failure = "Failed to post boat catch landing payout voucher."};
        // The landing number forms part of the item's code and name, so it must be in the record
        // by now. The voucher and item fields are passed by address for the landing to keep its
        // links, and a selling price below 1 becomes 1.
        return buyIn(core(), list.tenant(), payout,
                     {.sku = QStringLiteral("FIL-") + l.landing_number,
                       .name = QStringLiteral("Cold Chilled %1 Fillets (%2)").arg(l.species_name, l.landing_number),
                       .quantity = fillets, .price = std::max(l.fillet_sell_price_per_kg, 1.0)},
                     paymentMethod, l.currency, &l.payout_voucher_ref, &bill, &l.fillet_stock_item_id, error);
    };
    // The range check and the posting are handed to create as separate steps, so a bad loss is
    // reported as a refusal of the entry and not as a failed payment.
    return postedOut(FamilyList<Landing>::create(core(), kFisheryCatchLandings, tenantId, landing, error,
                                                 {.check = valid, .step = post}),
                     billOut, bill);
}

} // namespace zuvenika
