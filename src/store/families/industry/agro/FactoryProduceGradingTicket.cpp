// Factory produce grading: the grower's advance paid and the graded produce taken into stock at
// delivery, the accrued bonus paid once at the season's end; each in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"

#include <algorithm>

namespace zuvenika {

using GradingTicket = FactoryProduceGradingTicket;

// Stays outside the unnamed namespace, since the header declares the record's functions for use
// elsewhere.
ZUVENIKA_RECORD_DEFINE(FactoryProduceGradingTicket, ZUVENIKA_FACTORY_PRODUCE_GRADING_TICKET);

namespace {

// Shared by the spec's required fields and the tare check in the grading operation, so a refusal
// reads the same whichever of them finds the bad entry.
constexpr const char* kEnterGrading = "Enter grower name, delivered weight (kg), valid moisture tare %, and advance rate/kg.";

} // namespace

double factoryNetKg(const GradingTicket& g)
{
    // The default 200 kg with a tare of 8 % gives 184 kg. Advance, bonus and stock quantity are
    // all worked from this figure, so a change here moves the three together.
    return std::max(g.gross_delivered_kg, 0.0) * keptShare(g.moisture_tare_pct);
}

double factoryBonus(const GradingTicket& g)
{
    // Worked out from the ticket's fields at each call and not stored: 18 x 184 kg = 3312 with the
    // defaults. It does not drop to 0 once paid; the status is what tells a settled ticket from an
    // open one.
    return std::max(g.accrued_bonus_pool_per_net_kg, 0.0) * factoryNetKg(g);
}

// The entries here cover the name, the weight and the advance rate. The tare also has an upper
// limit, which the grading operation checks itself.
const FamilySpec<GradingTicket> kFactoryGradingTickets{
    .family = FamilyRegistry::factoryGradingTickets,
    .initialStatus = kFactoryProduceGradingTicketAdvancePaidBonusAccrued,
    .notFound = "Factory grading ticket not found.",
    .require = {{.texts = {&GradingTicket::grower_name},
                 .above = {{&GradingTicket::gross_delivered_kg, 0.01}, {&GradingTicket::initial_advance_per_net_kg, 0.01}},
                 .message = kEnterGrading}},
    .audit = {.type = "factory_produce_graded", .summary = [](const GradingTicket& g) {
                  return QStringLiteral("Graded %1 (%2 · %3 kg net · Bonus Pool %4 %5)")
                      .arg(g.ticket_number, g.grower_name, fixed(factoryNetKg(g), 1), g.currency,
                           fixed(factoryBonus(g), 2));
              }}};
// The document field is the advance's voucher, the one written when the ticket is created; the
// bonus has its own reference field. No gate is set, so grading asks for no certificate or
// release.
const Policy<GradingTicket> industry::kFactoryGradingPolicy{
    .spec = kFactoryGradingTickets, .party = &GradingTicket::grower_name, .document = &GradingTicket::advance_voucher_ref};
ZUVENIKA_FAMILY_GET(AgroVault::getFactoryProduceGradingTickets, kFactoryGradingTickets);
SharedRecords<GradingTicket> sharedFactoryProduceGradingTickets(const VaultCore& store, const QString& tenantId)
{
    // Uses the same spec as the getter above, so both read the same family of records.
    return FamilyList<GradingTicket>::shared(store, kFactoryGradingTickets, tenantId);
}

bool AgroVault::gradeProducePayAdvanceAndAccrueBonus(const QString& tenantId, GradingTicket& ticket,
                                                     const QString& paymentMethod, ExpenseBill* billOut, QString* error)
{
    // Accepts a tare from 0 up to but not including 80, so 79.9 passes and 80 is refused. A value
    // that is not a number fails both comparisons and is refused too.
    const auto valid = [error](FamilyList<GradingTicket>&, GradingTicket& g) {
        return (g.moisture_tare_pct >= 0 && g.moisture_tare_pct < 80) || failWith(error, QString::fromUtf8(kEnterGrading));
    };
    ExpenseBill bill;
    const auto post = [&](FamilyList<GradingTicket>& list, GradingTicket& g) {
        // Taken once for the advance, its notes and the stocked quantity. With the defaults the
        // grower gets 24 x 184 = 4416 now, while the bonus is only owed and posts nothing here.
        const double net = factoryNetKg(g);
        const Payout advance{.vendor = g.grower_name, .amount = std::max(g.initial_advance_per_net_kg, 0.0) * net,
                             .notes = QStringLiteral("Factory Grading Initial Advance %1 — %2 (%3 kg net after %4% moisture)")
                                          .arg(g.ticket_number, g.crop_grade, fixed(net, 1), fixed(g.moisture_tare_pct, 1)),
                             .failure = "Failed to post grower initial advance voucher."};
        // The ticket number goes into the item's code and name, so it must be set before this step
        // runs. A selling price below 1 is raised to 1.
        return buyIn(core(), list.tenant(), advance,
                     {.sku = QStringLiteral("FAC-") + g.ticket_number,
                       .name = QStringLiteral("Factory Graded %1 (%2)").arg(g.crop_grade, g.ticket_number),
                       .quantity = net, .price = std::max(g.sorted_sell_price_per_kg, 1.0)},
                     paymentMethod, g.currency, &g.advance_voucher_ref, &bill, &g.stock_item_id, error);
    };
    return postedOut(FamilyList<GradingTicket>::create(core(), kFactoryGradingTickets, tenantId, ticket, error,
                                                       {.check = valid, .step = post}),
                     billOut, bill);
}

// Pays the bonus on a ticket graded earlier, using the weights and rate the ticket holds at the
// time of settling.
bool AgroVault::settleFactoryGrowerBonus(const QString& tenantId, const QString& ticketId, const QString& paymentMethod,
                                         ExpenseBill* billOut, QString* error)
{
    ExpenseBill bill;
    const auto settle = [&](FamilyList<GradingTicket>& list, GradingTicket& g) {
        // Written as a negated comparison so that a bonus that is not a number is refused along
        // with one of 0.01 or less.
        if (!(factoryBonus(g) > 0.01))
            return failWith(error, QStringLiteral("No accrued bonus remaining on this ticket."));
        const Payout bonus{.vendor = g.grower_name, .amount = factoryBonus(g),
                           .notes = QStringLiteral("Factory End-of-Season Grower Bonus %1 (%2 kg net)")
                                        .arg(g.ticket_number, fixed(factoryNetKg(g), 1)),
                           .failure = "Failed to post grower bonus voucher.",
                           // Paid once the season's goods are sold or long mixed in: a cost of goods.
                           .kind = FamilyMoney::Kind::CostOfGoods};
        // The payment comes before the status change: if it fails, the step returns false with the
        // ticket still unsettled. The voucher goes into the bonus field, which leaves the
        // advance's reference intact.
        if (!payOut(core(), list.tenant(), bonus, paymentMethod, g.currency, &g.bonus_voucher_ref, &bill, error))
            return false;
        g.status = QString::fromLatin1(kFactoryProduceGradingTicketBonusSettled);
        return true;
    };
    // Passed with this update because the spec's own audit entry describes the grading, not the
    // settlement.
    const FamilyAudit<GradingTicket> audit{.type = "factory_bonus_settled", .summary = [](const GradingTicket& g) {
                                               return QStringLiteral("Settled seasonal bonus %1 %2 on %3")
                                                   .arg(g.currency, fixed(factoryBonus(g), 2), g.ticket_number);
                                           }};
    // The repeat rule compares the status with the settled one and is what stops a second payment,
    // since factoryBonus would give the same amount again.
    return postedOut(FamilyList<GradingTicket>::update(
                         core(), kFactoryGradingTickets, tenantId, ticketId, nullptr, error,
                         {.step = settle, .audit = audit,
                          .repeat = {&GradingTicket::status, kFactoryProduceGradingTicketBonusSettled,
                                     "End-of-season bonus for %1 has already been settled."}}),
                     billOut, bill);
}

} // namespace zuvenika
