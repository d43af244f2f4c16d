// Safari and vessel tour manifests: a departure cleared only within its licensed seats, its seats
// and the party's levy receipted, in one commit.
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/TransportOperations.h"

#include <algorithm>

namespace zuvenika {

using Manifest = SafariVesselTourManifest;

ZUVENIKA_RECORD_DEFINE(SafariVesselTourManifest, ZUVENIKA_SAFARI_VESSEL_TOUR_MANIFEST);

namespace {

// Shared by the spec's required fields and the count check in the booking below, so a missing name
// and a count under one are refused in the same words.
constexpr const char* kEnterManifest = "Enter vessel/cruiser name, lead guest, seat capacity, booked pax, and rate per pax.";

} // namespace

const FamilySpec<Manifest> kSafariVesselTourManifests{
    .family = FamilyRegistry::safariVesselTourManifests,
    .initialStatus = kSafariVesselTourManifestManifestClearedDeparted,
    .require = {{.texts = {&Manifest::vessel_or_cruiser_name, &Manifest::lead_guest_or_group_name},
                 .above = {{&Manifest::rate_per_pax, 0.01}}, .message = kEnterManifest}},
    .audit = {.type = "safari_manifest_cleared", .summary = [](const Manifest& m) {
                  return QStringLiteral("Cleared %1 (%2 · %3/%4 pax)")
                      .arg(m.manifest_number, m.vessel_or_cruiser_name, QString::number(m.pax_booked_count),
                           QString::number(m.seat_capacity));
              }}};
// The gate compares two members, so its query is written out below.
const Policy<Manifest> industry::kSafariManifestPolicy{
    .spec = kSafariVesselTourManifests, .party = &Manifest::lead_guest_or_group_name,
    .gate = {.text = "Manifest Capacity Gate Blocked: Booked passengers exceed licensed vessel/cruiser seat capacity."},
    .variant = Variant::Receipt, .document = &Manifest::receipt_doc_number};
ZUVENIKA_FAMILY_GET(TransportVault::getSafariVesselTourManifests, kSafariVesselTourManifests);

// Equality passes: 7 booked on 7 seats clears, 8 on 7 does not. Counts below one are not caught
// here, since 0 on 0 also passes, so the booking refuses those itself first.
bool industry::passesGate(const Manifest& m)
{
    return m.pax_booked_count <= m.seat_capacity;
}
// The policy's gate names no reference member, so there is no sample reference to offer and the
// answer is empty.
QString industry::referenceSample(const Manifest&)
{
    return {};
}

bool TransportVault::bookAndClearSafariVesselManifest(const QString& tenantId, Manifest& manifest,
                                                      const QString& paymentMethod, FinancialDocument* receiptOut,
                                                      QString* error)
{
    // Runs as the check of the create call below, ahead of any receipt. Blank counts come first
    // because 0 booked on 7 seats would satisfy the gate and clear an empty departure.
    const auto seats = [error](FamilyList<Manifest>&, Manifest& m) {
        if (m.seat_capacity < 1 || m.pax_booked_count < 1)
            return failWith(error, QString::fromUtf8(kEnterManifest));
        // The refusal is written to error only when the gate fails, and its result then becomes
        // the check's own.
        return passesGate(m) || failWith(error, QString::fromUtf8(kSafariManifestPolicy.gate.text));
    };
    // Kept outside the step because clear fills it while create runs, and postedOut needs it
    // afterwards for receiptOut.
    FinancialDocument receipt;
    // Runs as the step of the same create call. It puts manifest_number into the notes and lines,
    // so the record must be numbered before this is called.
    const auto clear = [&](FamilyList<Manifest>& list, Manifest& m) {
        // A levy too small for a line of its own still counts in the total.
        const double levy = std::max(m.park_conservation_levy_total, 0.0);
        // Negative rates or levies count as zero. With the record's defaults, 6 pax at 14500 plus
        // a levy of 18000 gives 105000.
        Issue doc{.method = paymentMethod, .currency = m.currency, .customer = m.lead_guest_or_group_name,
                  .total = std::max(m.pax_booked_count, 0) * std::max(m.rate_per_pax, 0.0) + levy,
                  .failure = QStringLiteral("Failed to issue safari/charter manifest receipt.")};
        doc.notes = QStringLiteral("Safari / Boat Charter Manifest %1 (%2 · %3/%4 seats)")
                        .arg(m.manifest_number, m.vessel_or_cruiser_name, QString::number(m.pax_booked_count),
                             QString::number(m.seat_capacity));
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — Excursion / Charter Seats (%2)")
                                              .arg(m.manifest_number, m.vessel_or_cruiser_name),
                                          QStringLiteral("pax"), m.pax_booked_count, m.rate_per_pax)};
        // The levy is for the whole party, so its line has quantity 1 and is not multiplied by the
        // passengers.
        if (levy > 0.01)
            doc.lines.append(FamilyPostings::line(m.manifest_number + QStringLiteral(" — Marine / Park Conservation Entry Levy"),
                                                  QStringLiteral("levy"), 1, levy));
        // A failed receipt fails the step, so no manifest is cleared without one.
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        // Set only once the receipt exists, on the record being created, so the manifest points to
        // its own document.
        m.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<Manifest>::create(core(), kSafariVesselTourManifests, tenantId, manifest, error,
                                                  {.check = seats, .step = clear}),
                     receiptOut, receipt);
}

} // namespace zuvenika
