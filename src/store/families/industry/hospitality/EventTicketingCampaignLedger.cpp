// Event ticketing campaigns: opened with nothing posted; tickets sold within the venue's ceiling
// and scans counted up to the tickets sold; settled once with a receipt of the platform's commission.
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

#include <algorithm>

namespace zuvenika {

using TicketCampaign = EventTicketingCampaignLedger;

ZUVENIKA_RECORD_DEFINE(EventTicketingCampaignLedger, ZUVENIKA_EVENT_TICKETING_CAMPAIGN_LEDGER);

// The message also speaks of capacity, but this rule tests only the two texts; the ceiling is
// tested by the check passed at creation.
const FamilySpec<TicketCampaign> kEventTicketingCampaigns{
    .family = FamilyRegistry::eventTicketingCampaigns, .initialStatus = kEventTicketingCampaignLedgerSellingOpen,
    .notFound = "Event ticketing campaign not found.",
    .require = {{.texts = {&TicketCampaign::event_title_and_venue, &TicketCampaign::promoter_client_name},
                 .message = "Enter event title/venue, promoter name, and positive capacity ceiling."}},
    .audit = {.type = "event_ticketing_created", .summary = [](const TicketCampaign& c) {
                  return QStringLiteral("Created %1 (%2 · Cap %3)")
                      .arg(c.event_code, c.event_title_and_venue, QString::number(c.venue_capacity_ceiling));
              }}};
const Policy<TicketCampaign> industry::kEventTicketingPolicy{.spec = kEventTicketingCampaigns,
                                                       .party = &TicketCampaign::promoter_client_name,
                                                       .variant = Variant::Receipt,
                                                       .document = &TicketCampaign::commission_receipt_doc};
ZUVENIKA_FAMILY_GET(HospitalityVault::getEventTicketingCampaigns, kEventTicketingCampaigns);

int eventTicketsSold(const TicketCampaign& c)
{
    // Each count is floored by itself, so a stored -3 VIP beside 40 regular gives 40 and not 37.
    return std::max(c.vip_tickets_sold, 0) + std::max(c.regular_tickets_sold, 0);
}

double eventGrossSales(const TicketCampaign& c)
{
    // 10 VIP at 5000 and 100 regular at 1500 give 50000 + 150000 = 200000. A negative price counts
    // as 0, so it cannot eat into the other class's sales.
    return std::max(c.vip_tickets_sold, 0) * std::max(c.vip_ticket_price, 0.0)
        + std::max(c.regular_tickets_sold, 0) * std::max(c.regular_ticket_price, 0.0);
}

double eventCommissionPercent(const TicketCampaign& c)
{
    // A stored 60 is charged as 50 and a stored -5 as 0; the stored field itself stays as it is.
    return std::clamp(c.platform_commission_percent, 0.0, 50.0);
}

bool HospitalityVault::createEventTicketingCampaign(const QString& tenantId, TicketCampaign& campaign, QString* error)
{
    // Reuses the message of the first require rule, so a rule put ahead of it in the table would
    // change what a ceiling below 1 reports.
    const auto seated = [error](FamilyList<TicketCampaign>&, TicketCampaign& c) {
        return c.venue_capacity_ceiling >= 1 || failWith(error, QString::fromUtf8(kEventTicketingCampaigns.require[0].message));
    };
    return FamilyList<TicketCampaign>::create(core(), kEventTicketingCampaigns, tenantId, campaign, error,
                                              {.check = seated});
}

// One call can sell, count scans and settle, in that order, so a settlement includes the tickets
// sold in the same call. If either gate refuses, neither the sale nor the settlement goes ahead.
bool HospitalityVault::sellAndRedeemEventTicketsOrSettlePromoter(const QString& tenantId, const QString& campaignId,
                                                                 int vipTickets, int regularTickets, int qrScans,
                                                                 bool settle, const QString& paymentMethod,
                                                                 FinancialDocument* receiptOut, QString* error)
{
    FinancialDocument receipt;
    const auto sell = [&](FamilyList<TicketCampaign>& list, TicketCampaign& c) {
        // Negative requests count as 0, so this method cannot be used to take back tickets or
        // scans.
        const int vip = std::max(vipTickets, 0), regular = std::max(regularTickets, 0), scans = std::max(qrScans, 0);
        // With a ceiling of 500 and 480 sold, 25 more would make 505 and are refused with 20 seats
        // left; 20 more are accepted.
        if (vip + regular + eventTicketsSold(c) > c.venue_capacity_ceiling)
            return failWith(error, QStringLiteral("Event Capacity Gate Blocked: Requested tickets exceed venue ceiling "
                                                  "(%1 seats left).")
                                       .arg(std::max(c.venue_capacity_ceiling - eventTicketsSold(c), 0)));
        // Tickets sold in this call count towards the limit: with 100 sold and 95 scanned, selling
        // 10 allows 15 more scans, since both sides reach 110. Both gates come before the counts
        // change, so a refused call leaves all three as they were.
        if (c.qr_tickets_scanned_at_gate + scans > eventTicketsSold(c) + vip + regular)
            return failWith(error, QStringLiteral("QR Gate Scan Blocked: Scanned passes cannot exceed total issued tickets."));
        c.vip_tickets_sold += vip, c.regular_tickets_sold += regular, c.qr_tickets_scanned_at_gate += scans;
        if (settle) {
            // Worked out from the counts just raised: gross sales of 200000 at 10 % give a
            // commission of 20000, and the notes show 180000 as the promoter's net payout.
            const double gross = eventGrossSales(c), share = eventCommissionPercent(c);
            const double commission = gross * share / 100;
            // The marker stands unless a receipt number replaces it below. It therefore also
            // closes a campaign that sold tickets at a commission of 0 %, not only one without
            // sales.
            c.commission_receipt_doc = QStringLiteral("ZERO-SALES-CLOSED");
            c.status = QString::fromLatin1(kEventTicketingCampaignLedgerSettledClosed);
            if (commission > 0.01) {
                Issue doc{.method = paymentMethod, .currency = c.currency, .customer = c.promoter_client_name,
                          .notes = QStringLiteral("Event Ticketing Platform Commission %1 (%2 · %3 Sold · Net Promoter "
                                                  "Payout: %4 %5)")
                                       .arg(c.event_code, c.event_title_and_venue, QString::number(eventTicketsSold(c)),
                                            c.currency, fixed(std::max(gross - commission, 0.0), 0)),
                          .total = commission,
                          .failure = QStringLiteral("Failed to issue event ticketing commission receipt.")};
                // The percent sign after %2 has no digit behind it, so it stays in the text as a
                // plain sign after the share.
                doc.lines = {FamilyPostings::line(QStringLiteral("%1 — Event Ticketing Commission (%2% of %3)")
                                                      .arg(c.event_code, fixed(share, 1), fixed(gross, 0)),
                                                  QStringLiteral("comm"), 1, commission)};
                // A failed issue ends the step with false, before the receipt number is taken over
                // and before the settlement event is written.
                if (!issue(core(), list.tenant(), doc, &receipt, error))
                    return false;
                c.commission_receipt_doc = receipt.doc_number;
            }
        }
        // Each successful call writes one event, whose type depends only on the settle flag; its
        // counts and status are those after the change.
        return FamilyPostings::audit(core(), list.tenant(),
                                     QLatin1String(settle ? "event_promoter_settled" : "event_tickets_updated"),
                                     QStringLiteral("info"),
                                     QStringLiteral("Event %1 (Sold %2/%3 · QR Scanned %4 · Status %5)")
                                         .arg(c.event_code, QString::number(eventTicketsSold(c)),
                                              QString::number(c.venue_capacity_ceiling),
                                              QString::number(c.qr_tickets_scanned_at_gate), c.status),
                                     error);
    };
    // The repeat rule refuses a campaign whose status is already settled, which keeps a second
    // call from receipting the commission again or adding tickets after the close.
    return postedOut(FamilyList<TicketCampaign>::update(
                         core(), kEventTicketingCampaigns, tenantId, campaignId, nullptr, error,
                         {.step = sell,
                          .repeat = {&TicketCampaign::status, kEventTicketingCampaignLedgerSettledClosed,
                                     "Event campaign %1 is already settled and closed."}}),
                     receiptOut, receipt);
}

} // namespace zuvenika
