// Tailoring fitting cards: a card opened with the order, moved through the workshop's stages, and
// collected once with a receipt of the agreed price, each in one commit.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/TailoringMeasurementFittingCard.h"

namespace zuvenika {

using namespace industry;
using FittingCard = TailoringMeasurementFittingCard;

ZUVENIKA_RECORD_DEFINE(TailoringMeasurementFittingCard, tailoringMeasurementFittingCard,
                       ZUVENIKA_TAILORING_MEASUREMENT_FITTING_CARD)

const FamilySpec<FittingCard> kTailoringFittingCards{
    .family = FamilyRegistry::tailoringFittingCards, .initialStatus = "cutting_sewing",
    .notFound = "Tailoring fitting card not found.",
    .blank = {{.member = &FittingCard::fitting_date, .days = 7}},
    .require = {{.texts = {&FittingCard::client_name, &FittingCard::garment_description},
                 .above = {{&FittingCard::agreed_tailoring_price, 0.005}},
                 .message = "Enter client name, garment description, and agreed tailoring price."}},
    .audit = {.type = "tailoring_fitting_card_created", .summary = [](const FittingCard& c) {
                  // The multi-argument form of arg fills all placeholders in one pass, so a client
                  // name that itself contains %3 is printed as typed. Chained calls would replace
                  // it.
                  return QStringLiteral("Created %1 (%2 · %3 · %4 %5)")
                      .arg(c.fitting_card_number, c.client_name, c.garment_description, c.currency,
                           fixed(c.agreed_tailoring_price, 2));
              }}};
// The price must exceed 0.005, as in the spec, so 0 is refused and 0.01 is accepted. Keep the spec
// above this policy: objects in one file are initialised from top to bottom, and the policy takes
// the spec in its initialiser.
const Policy<FittingCard> industry::kTailoringCardPolicy{.spec = kTailoringFittingCards, .party = &FittingCard::client_name,
                                                  .amount = {.add = {&FittingCard::agreed_tailoring_price}}, .above = 0.005,
                                                  .variant = Variant::Receipt,
                                                  .document = &FittingCard::collection_receipt_number};
ZUVENIKA_FAMILY_GET(TailoringFittingCards, kTailoringFittingCards)
ZUVENIKA_INDUSTRY_QUERIES_DEFINE(FittingCard, kTailoringCardPolicy)

bool VaultDatabase::createTailoringFittingCard(const QString& tenantId, FittingCard& card, QString* error)
{
    // The empty last argument adds nothing to what the spec describes. No receipt is asked for
    // here, as the price is receipted on collection.
    return FamilyList<FittingCard>::create(*this, kTailoringFittingCards, tenantId, card, error, {});
}

bool VaultDatabase::advanceOrCollectTailoringCard(const QString& tenantId, const QString& cardId,
                                                  const QString& newStatus, const QString& paymentMethod,
                                                  FinancialDocument* receiptOut, QString* error)
{
    const auto advance = [&newStatus](FamilyList<FittingCard>&, FittingCard& c) {
        // A blank status moves the card to ready_for_fitting, so a caller can advance it without
        // naming a stage.
        if (newStatus == QLatin1String("collected"))
            c.status = newStatus;
        else
            c.status = newStatus.trimmed().isEmpty() ? QStringLiteral("ready_for_fitting") : newStatus.trimmed();
        return true;
    };
    // The agreed price in full: the deposit on the card is not taken off.
    const FamilyDocument<FittingCard> collection{
        .amount = [&newStatus](const FittingCard& c) {
            // An ordinary stage has nothing to receipt and yields 0.0; collecting a card agreed at
            // 4,500 yields 4,500. newStatus is captured by reference, so this lambda must not be
            // kept beyond the call.
            return newStatus == QLatin1String("collected") ? c.agreed_tailoring_price : 0.0;
        },
        .customer = [](const FittingCard& c) { return c.client_name; },
        .phone = [](const FittingCard& c) { return c.client_phone; }, .method = paymentMethod,
        .notes = [](const FittingCard& c) {
            return QStringLiteral("Tailoring & Bespoke Collection %1 (%2 · %3 m)")
                .arg(c.fitting_card_number, c.garment_description, fixed(c.fabric_yardage_meters, 1));
        },
        .line = [](const FittingCard& c) { return c.fitting_card_number + QStringLiteral(" — ") + c.garment_description; },
        .unit = "set", .number = &FittingCard::collection_receipt_number, .out = receiptOut};
    const FamilyAudit<FittingCard> audit{.type = "tailoring_fitting_card_status", .summary = [](const FittingCard& c) {
                                      return QStringLiteral("Updated %1 -> %2 (%3)")
                                          .arg(c.fitting_card_number, c.status, c.client_name);
                                  }};
    // Status, receipt and audit entry go into one update, so a card cannot be left collected
    // without its receipt. .repeat looks for a card that already reads collected and turns it
    // away, which keeps a second call from issuing a second receipt.
    return FamilyList<FittingCard>::update(
        *this, kTailoringFittingCards, tenantId, cardId, nullptr, error,
        {.step = advance, .document = collection, .audit = audit,
         .repeat = {&FittingCard::status, "collected", "This bespoke garment fitting card has already been collected."}});
}

} // namespace zuvenika
