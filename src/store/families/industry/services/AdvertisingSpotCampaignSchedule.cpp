// Advertising spot campaigns: booked without posting, then billed once for the spots aired and
// made good, up to the booking. With the gate on, missed spots keep the logged counts, with their
// warning event, and refuse the billing.
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/services/ServicesOperations.h"

#include <algorithm>

namespace zuvenika {

using SpotCampaign = AdvertisingSpotCampaignSchedule;

// The record's fields come from the macro list in the header, so a field added there must also fit
// the designated members used below.
ZUVENIKA_RECORD_DEFINE(AdvertisingSpotCampaignSchedule, ZUVENIKA_ADVERTISING_SPOT_CAMPAIGN_SCHEDULE);

// Only the agency name and the rate are tested here. The booked count is tested at booking, which
// borrows the message of require[0], so that entry must stay first and its text must go on naming
// the count.
const FamilySpec<SpotCampaign> kAdvertisingCampaigns{
    .family = FamilyRegistry::advertisingCampaigns,
    .initialStatus = kAdvertisingSpotCampaignScheduleScheduledAiring,
    .notFound = "Advertising campaign not found.",
    .require = {{.texts = {&SpotCampaign::advertiser_agency_name},
                 .above = {{&SpotCampaign::rate_per_spot, 0.01}},
                 .message = "Enter advertiser/agency name, booked spot count, and rate per spot."}},
    .audit = {.type = "advertising_campaign_booked", .summary = [](const SpotCampaign& c) {
                  // One arg call with three values fills the text in a single pass, so an agency
                  // name that itself holds "%3" is printed as typed and not filled in again.
                  return QStringLiteral("Booked %1 (%2 · %3 spots)")
                      .arg(c.campaign_number, c.advertiser_agency_name, QString::number(c.booked_spots_count));
              }}};
// The document member names the field that the billing step fills with the invoice number; it
// stays untouched while a campaign is only booked.
const Policy<SpotCampaign> industry::kAdvertisingCampaignPolicy{.spec = kAdvertisingCampaigns,
                                                                .party = &SpotCampaign::advertiser_agency_name,
                                                                .document = &SpotCampaign::invoice_doc_number};
ZUVENIKA_FAMILY_GET(ServicesVault::getAdvertisingSpotCampaigns, kAdvertisingCampaigns);

// The extra check runs as part of the create, beside the spec's own requirements. A count of 0 or
// below is refused with the spec's message, and a count of 1 is the least that passes.
bool ServicesVault::bookAdvertisingSpotCampaign(const QString& tenantId, SpotCampaign& campaign, QString* error)
{
    const auto booked = [error](FamilyList<SpotCampaign>&, SpotCampaign& c) {
        return c.booked_spots_count >= 1
            || failWith(error, QString::fromUtf8(kAdvertisingCampaigns.require[0].message));
    };
    return FamilyList<SpotCampaign>::create(core(), kAdvertisingCampaigns, tenantId, campaign, error,
                                            {.check = booked});
}

// The update runs the step on the stored campaign. The step either bills it or, with the gate on
// and spots missing, keeps the counts and sets blocked. The caller must get false in the second
// case although the record was saved, so blocked is kept outside the step and read after the
// update.
bool ServicesVault::logAiringAndBillAdvertisingCampaign(const QString& tenantId, const QString& campaignId,
                                                        int airedSpots, int makeGoodSpots, bool enforceComplianceGate,
                                                        FinancialDocument* invoiceOut, QString* error)
{
    FinancialDocument invoice;
    QString blocked;
    const auto bill = [&](FamilyList<SpotCampaign>& list, SpotCampaign& c) {
        // Negative counts are stored as 0, so neither figure can lower the other in the sum below.
        c.verified_aired_spots_count = std::max(airedSpots, 0);
        c.make_good_spots_added = std::max(makeGoodSpots, 0);
        // One count is widened before the addition, since two large int values could overflow when
        // added as int.
        const qint64 aired = qint64(c.verified_aired_spots_count) + c.make_good_spots_added;
        // With 20 booked, 17 aired and 1 made good, aired is 18 and missed is 2. With 19 aired and
        // 3 made good the difference is negative and counts as 0.
        const qint64 missed = std::max<qint64>(c.booked_spots_count - aired, 0);
        // With the gate off, missed spots do not stop the billing; they are simply left out of the
        // billed quantity.
        if (enforceComplianceGate && missed >= 1) {
            blocked = QStringLiteral("Make-Good Airing Gate Blocked: %1 missed spot(s) on %2 must be aired as "
                                     "make-goods before agency billing.")
                          .arg(QString::number(missed), c.campaign_number);
            // The status is left alone on this path, so the same campaign can be billed later with
            // fuller counts.
            return auditKeptRefusal(core(), list.tenant(), c.campaign_number, blocked, error);
        }
        // The smaller of booked and aired is billed: 18 of 20 at 4500 makes 81000, while 22 aired
        // against 20 booked bills 20, or 90000. A negative booking counts as 0.
        const double spots = double(std::min<qint64>(std::max(c.booked_spots_count, 0), aired));
        // A negative rate bills nothing, on the line as in the total.
        const double rate = std::max(c.rate_per_spot, 0.0);
        // The line and the total are both built from spots and rate; change them together, or the
        // invoice no longer adds up.
        const Issue doc{
            .variant = Variant::Invoice,
            .currency = c.currency,
            .customer = c.advertiser_agency_name,
            .notes = QStringLiteral("Verified Broadcast / Billboard Flight %1 (%2 aired + %3 make-good spots)")
                         .arg(c.campaign_number, QString::number(c.verified_aired_spots_count),
                              QString::number(c.make_good_spots_added)),
            .lines = {FamilyPostings::line(c.campaign_number + QStringLiteral(" — ") + c.channel_or_billboard_title,
                                           QStringLiteral("spots"), spots, rate)},
            .total = spots * rate,
            .failure = QStringLiteral("Failed to issue media campaign invoice.")};
        // The invoice comes before the record's changes because its number is stored next. A
        // failure here ends the step with the campaign still unbilled.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        c.invoice_doc_number = invoice.doc_number;
        c.status = QString::fromLatin1(kAdvertisingSpotCampaignScheduleVerifiedBilled);
        return FamilyPostings::audit(
            core(), list.tenant(), QStringLiteral("advertising_campaign_billed"), QStringLiteral("info"),
            QStringLiteral("Verified & billed %1 -> %2").arg(c.campaign_number, invoice.doc_number), error);
    };
    // The repeat rule refuses a campaign whose status is already verified_billed, which keeps a
    // second call from issuing a second invoice.
    const bool saved = FamilyList<SpotCampaign>::update(
        core(), kAdvertisingCampaigns, tenantId, campaignId, nullptr, error,
        {.step = bill,
         .repeat = {&SpotCampaign::status, kAdvertisingSpotCampaignScheduleVerifiedBilled,
                    "Campaign %1 is already verified and billed."}});
    postedOut(saved, invoiceOut, invoice);
    // A blocked billing turns into a failure only here, after the update has kept the counts;
    // failing inside the step would present it as a failed update instead.
    return saved && (blocked.isEmpty() || failWith(error, blocked));
}

} // namespace zuvenika
