// Auction consignment lots: catalogued with nothing posted; knocked down once at a hammer price no
// more than a cent below the reserve, the premium and the commission receipted in two lines.
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"

#include <algorithm>

namespace zuvenika {

using AuctionLot = AuctionConsignmentLot;

ZUVENIKA_RECORD_DEFINE(AuctionConsignmentLot, ZUVENIKA_AUCTION_CONSIGNMENT_LOT);

// Registration rules only: both texts must be filled and the reserve is held to the 0.01 bound.
// The hammer fields are not asked for, since a lot has no bidder until it is knocked down.
const FamilySpec<AuctionLot> kAuctionConsignmentLots{
    .family = FamilyRegistry::auctionConsignmentLots, .initialStatus = kAuctionConsignmentLotCataloguedOpen,
    .notFound = "Auction lot not found.",
    .require = {{.texts = {&AuctionLot::consignor_seller_name, &AuctionLot::lot_description},
                 .above = {{&AuctionLot::reserve_price_floor, 0.01}},
                 .message = "Enter consignor seller name, lot description, and reserve price floor."}},
    .audit = {.type = "auction_lot_registered", .summary = [](const AuctionLot& l) {
                  return QStringLiteral("Catalogued %1 (%2 · Reserve %3)")
                      .arg(l.lot_number, l.consignor_seller_name, fixed(l.reserve_price_floor, 0));
              }}};
// Stands after the spec it takes, because objects in one source file that need run-time
// initialisation are set up in the order they are defined.
const Policy<AuctionLot> industry::kAuctionLotPolicy{.spec = kAuctionConsignmentLots,
                                                     .party = &AuctionLot::consignor_seller_name,
                                                     .variant = Variant::Receipt,
                                                     .document = &AuctionLot::commission_receipt_doc};
ZUVENIKA_FAMILY_GET(AgroVault::getAuctionConsignmentLots, kAuctionConsignmentLots);

// Passes no check and no step of its own, so the spec's requirements are what this operation adds
// to a plain create, and no document is issued.
bool AgroVault::registerAuctionConsignmentLot(const QString& tenantId, AuctionLot& lot, QString* error)
{
    return FamilyList<AuctionLot>::create(core(), kAuctionConsignmentLots, tenantId, lot, error, {});
}

// Tests the arguments first, then hands the settlement to the list's update as its step. The step
// works on the stored lot, not on a copy from the caller, so the reserve, the percentages and the
// currency are those on record.
bool AgroVault::knockDownHammerAndSettleLot(const QString& tenantId, const QString& lotId, const QString& winningBidder,
                                            double hammerPrice, const QString& paymentMethod,
                                            FinancialDocument* receiptOut, QString* error)
{
    // Written as a negated comparison so that a NaN price is refused as well; it would otherwise
    // slip past the reserve test below, where a comparison with NaN is false. A price of exactly
    // 0.01 is refused too.
    if (winningBidder.trimmed().isEmpty() || !(hammerPrice > 0.01))
        return failWith(error, QStringLiteral("Enter winning bidder name and hammer price."));
    FinancialDocument receipt;
    // The reserve is tested before any field is set. With a floor of 500000, a bid of 499999.99
    // sells, while 499999.98 is refused.
    const auto settle = [&](FamilyList<AuctionLot>& list, AuctionLot& l) {
        // A cent short still sells: the shortfall is a difference of amounts, never exactly 0.01.
        if (l.reserve_price_floor - hammerPrice > 0.01 + 1e-6) {
            // Whole numbers, unless the bid and the floor round to the same one: then the cents
            // that part them are shown.
            const int decimals = fixed(hammerPrice, 0) == fixed(l.reserve_price_floor, 0) ? 2 : 0;
            // The currency fills both places marked %1. A bid of 499999.98 against 500000 rounds
            // to the same whole number, so the message shows 499999.98 and 500000.00; a bid of
            // 450000 is shown without decimals.
            return failWith(error, QStringLiteral("Auction Reserve Gate Blocked: Bid %1 %2 is below reserve floor "
                                                  "%1 %3.")
                                       .arg(l.currency, fixed(hammerPrice, decimals),
                                            fixed(l.reserve_price_floor, decimals)));
        }
        // Set before the receipt is issued, because the receipt takes its customer from the lot
        // and the audit summary reads the hammer price from it.
        l.winning_bidder_name = winningBidder.trimmed(), l.hammer_price = hammerPrice;
        // Only a reference for the seller's payout, built from the lot number; this step posts no
        // payment to the seller.
        l.seller_net_payout_ref = QStringLiteral("AUC-PAY-") + l.lot_number;
        // This is the value the repeat rule below compares with, so the two must stay the same
        // constant.
        l.status = QString::fromLatin1(kAuctionConsignmentLotSoldHammerSettled);
        // Both fees are taken on the hammer price, and a negative percentage counts as 0. At
        // 600000 with the default 10 % and 5 %, the premium is 60000 and the commission 30000.
        const double premium = hammerPrice * std::max(l.buyers_premium_percent, 0.0) / 100;
        const double commission = hammerPrice * std::max(l.seller_commission_percent, 0.0) / 100;
        const QString fee = QStringLiteral("fee");
        // The total is the two fees, not the hammer price: 90000 in the example above, with a net
        // payout of 570000 given in the notes alone. That payout is floored at 0, as a commission
        // above 100 % is not capped. The total must equal the sum of the two lines. The receipt's
        // number goes to the lot through the pointer, where the audit summary picks it up.
        return issue(core(), list.tenant(),
                     {.method = paymentMethod, .currency = l.currency, .customer = l.winning_bidder_name,
                      .notes = QStringLiteral("Auction Hammer Settlement %1 (Hammer %2 %3 · Net Seller Payout %2 %4)")
                                   .arg(l.lot_number, l.currency, fixed(hammerPrice, 0),
                                        fixed(std::max(hammerPrice - commission, 0.0), 0)),
                      .lines = {FamilyPostings::line(QStringLiteral("%1 — Buyer's Premium (%2% on Hammer)")
                                                         .arg(l.lot_number, fixed(l.buyers_premium_percent, 1)),
                                                     fee, 1, premium),
                                FamilyPostings::line(QStringLiteral("%1 — Seller Consignment Commission (%2%)")
                                                         .arg(l.lot_number, fixed(l.seller_commission_percent, 1)),
                                                     fee, 1, commission)},
                      .total = premium + commission,
                      .failure = QStringLiteral("Failed to issue auction commission receipt."),
                      .number = &l.commission_receipt_doc},
                     &receipt, error);
    };
    // Differs from the spec's audit, which records the cataloguing. Its summary needs the receipt
    // number and hammer price, so it makes sense only once the step has run.
    const FamilyAudit<AuctionLot> audit{.type = "auction_lot_settled", .summary = [](const AuctionLot& l) {
                                            return QStringLiteral("Knocked down %1 @ %2 -> Commission %3")
                                                .arg(l.lot_number, fixed(l.hammer_price, 0), l.commission_receipt_doc);
                                        }};
    // The repeat rule stops a lot already sold from being settled again, which would issue a
    // second receipt for the same fees. The local receipt is filled by the step and passed on
    // together with the update's result.
    return postedOut(FamilyList<AuctionLot>::update(core(), kAuctionConsignmentLots, tenantId, lotId, nullptr, error,
                                                    {.step = settle, .audit = audit,
                                                     .repeat = {&AuctionLot::status,
                                                                kAuctionConsignmentLotSoldHammerSettled,
                                                                "Auction lot %1 has already been knocked down and "
                                                                "settled."}}),
                     receiptOut, receipt);
}

} // namespace zuvenika
