// Scrap metal weigh-ins: the collector paid on the net weight and the sorted material taken into
// stock as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"

#include <algorithm>

namespace zuvenika {

using ScrapTicket = ScrapMetalWeighInTicket;

ZUVENIKA_RECORD_DEFINE(ScrapMetalWeighInTicket, ZUVENIKA_SCRAP_METAL_WEIGH_IN_TICKET);

namespace {

// Shared by the spec's entry rules and by the percentage check at weigh-in, so the user reads the
// same sentence whichever of them refuses the ticket.
constexpr const char* kEnterWeighIn =
    "Enter collector name, scrap material, gross weight (kg), valid contamination %, and buy rate/kg.";

double scrapPayout(const ScrapTicket& s)
{
    // A negative rate pays nothing. 95 kg net at 820 pays 77,900.
    return std::max(s.buy_rate_per_net_kg, 0.0) * scrapNetKg(s);
}

} // namespace

double scrapNetKg(const ScrapTicket& s)
{
    // The one source of the net weight: the payout, the stock quantity, the notes and the audit
    // line all use it. 100 kg with 5 % contamination leaves 95 kg.
    return std::max(s.gross_weight_kg, 0.0) * keptShare(s.contamination_or_moisture_pct);
}

// The percentage is not covered by these rules; weighAndPayoutScrapCollector checks it separately.
const FamilySpec<ScrapTicket> kScrapMetalTickets{
    .family = FamilyRegistry::scrapMetalTickets,
    .require = {{.texts = {&ScrapTicket::collector_name, &ScrapTicket::material_category},
                 .above = {{&ScrapTicket::gross_weight_kg, 0.01}, {&ScrapTicket::buy_rate_per_net_kg, 0.01}},
                 .message = kEnterWeighIn}},
    .audit = {.type = "scrap_weighin_paid", .summary = [](const ScrapTicket& s) {
                  return QStringLiteral("Paid %1 %2 on %3 (%4 · %5 kg net)")
                      .arg(s.currency, fixed(scrapPayout(s), 2), s.ticket_number, s.material_category,
                           fixed(scrapNetKg(s), 1));
              }}};
// No amount, lines or texts are given, because the weigh-in method builds its payout itself.
const Policy<ScrapTicket> industry::kScrapMetalPolicy{.spec = kScrapMetalTickets, .party = &ScrapTicket::collector_name,
                                                      .document = &ScrapTicket::expense_voucher_ref};
ZUVENIKA_FAMILY_GET(ConstructionVault::getScrapMetalWeighInTickets, kScrapMetalTickets);
SharedRecords<ScrapTicket> sharedScrapMetalWeighInTickets(const VaultCore& store, const QString& tenantId)
{
    return FamilyList<ScrapTicket>::shared(store, kScrapMetalTickets, tenantId);
}

bool ConstructionVault::weighAndPayoutScrapCollector(const QString& tenantId, ScrapTicket& ticket,
                                                     const QString& paymentMethod, ExpenseBill* billOut, QString* error)
{
    // 0 and 98.9 are accepted, 99 and -1 are refused. The upper limit keeps some net weight to pay
    // for and to stock.
    const auto valid = [error](FamilyList<ScrapTicket>&, ScrapTicket& s) {
        const double pct = s.contamination_or_moisture_pct;
        return (pct >= 0 && pct < 99) || failWith(error, QString::fromUtf8(kEnterWeighIn));
    };
    ExpenseBill bill;
    // Runs as the step of the create call. The voucher and the stock item are both made from the
    // same net weight, and both texts carry the ticket number.
    const auto post = [&](FamilyList<ScrapTicket>& list, ScrapTicket& s) {
        const double net = scrapNetKg(s);
        const Payout payout{
            .vendor = s.collector_name, .amount = scrapPayout(s),
            .notes = QStringLiteral("Scrap Weigh-In Payout %1 — %2 (%3 kg net after %4% tare/moisture)")
                         .arg(s.ticket_number, s.material_category, fixed(net, 2),
                              fixed(s.contamination_or_moisture_pct, 1)),
            .failure = "Failed to post scrap collector payout voucher."};
        // The given sale price wins when it is above 0.01, such as 1050. With none, a buying rate
        // of 820 gives 820 × 1.25 = 1025.
        const double price = s.bale_sell_price_per_kg > 0.01 ? s.bale_sell_price_per_kg : s.buy_rate_per_net_kg * 1.25;
        // The SKU comes from the ticket number, as in SCRAP-SCR-BUY-0001, which sets each ticket's
        // material apart from other stock. The voucher reference and the stock item id are written
        // straight into the ticket through the pointers passed.
        return buyIn(core(), list.tenant(), payout,
                     {.sku = QStringLiteral("SCRAP-") + s.ticket_number,
                       .name = QStringLiteral("Sorted %1 (%2)").arg(s.material_category, s.ticket_number),
                       .quantity = net, .price = price},
                     paymentMethod, s.currency, &s.expense_voucher_ref, &bill, &s.stock_item_id, error);
    };
    return postedOut(FamilyList<ScrapTicket>::create(core(), kScrapMetalTickets, tenantId, ticket, error,
                                                     {.check = valid, .step = post}),
                     billOut, bill);
}

} // namespace zuvenika
