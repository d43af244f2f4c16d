// Tailoring fitting cards: a card opened with the order (its deposit receipted and held for the
// client), moved through the workshop's stages, and collected once with a receipt of the agreed
// price less the deposit, each in one commit.
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"

#include <algorithm>
#include <memory>

namespace zuvenika {

using FittingCard = TailoringMeasurementFittingCard;

ZUVENIKA_RECORD_DEFINE(TailoringMeasurementFittingCard, ZUVENIKA_TAILORING_MEASUREMENT_FITTING_CARD);

// A blank fitting date is filled by the 7-day entry rather than refused, while the client, the
// garment and a price above 0.005 have to be given. The price matters from the start because the
// deposit is measured against it.
const FamilySpec<FittingCard> kTailoringFittingCards{
    .family = FamilyRegistry::tailoringFittingCards, .initialStatus = kTailoringMeasurementFittingCardCuttingSewing,
    .notFound = "Tailoring fitting card not found.",
    .blank = {{.member = &FittingCard::fitting_date, .days = 7}},
    .require = {{.texts = {&FittingCard::client_name, &FittingCard::garment_description},
                 .above = {{&FittingCard::agreed_tailoring_price, 0.005}},
                 .message = "Enter client name, garment description, and agreed tailoring price."}},
    .audit = {.type = "tailoring_fitting_card_created", .summary = [](const FittingCard& c) {
                  return QStringLiteral("Created %1 (%2 · %3 · %4 %5)")
                      .arg(c.fitting_card_number, c.client_name, c.garment_description, c.currency,
                           fixed(c.agreed_tailoring_price, 2));
              }}};
// The amount here is the whole agreed price. The deposit is taken off only when the collection
// receipt is built, so this is not what the client still owes.
const Policy<FittingCard> industry::kTailoringCardPolicy{.spec = kTailoringFittingCards, .party = &FittingCard::client_name,
                                                  .amount = {.add = {&FittingCard::agreed_tailoring_price}}, .above = 0.005,
                                                  .variant = Variant::Receipt,
                                                  .document = &FittingCard::collection_receipt_number};
ZUVENIKA_FAMILY_GET(HospitalityVault::getTailoringFittingCards, kTailoringFittingCards);

// Works in three parts: withinPrice refuses a deposit above the price, held brings the figure into
// range, and the document describes the deposit's receipt. At a price of 8000, a deposit of 3000
// is receipted and one of 9000 is refused.
bool HospitalityVault::createTailoringFittingCard(const QString& tenantId, FittingCard& card,
                                                  const QString& paymentMethod, QString* error)
{
    // The deposit is money received: receipted when taken, held for the client until collection;
    // one above the price is refused, not cut, so none of it is in hand and on no record.
    const auto withinPrice = [error](FamilyList<FittingCard>&, FittingCard& c) {
        return FamilyMoney::withinOwed(FamilyMoney::Taken::Deposit, c.deposit_paid, c.agreed_tailoring_price,
                                       c.currency, error);
    };
    const auto held = [](FamilyList<FittingCard>&, FittingCard& c) {
        // Since withinPrice refuses a deposit above the price, this mainly turns a negative one
        // into 0. The max around the price keeps the upper bound from falling below the lower one,
        // which std::clamp does not allow.
        c.deposit_paid = std::clamp(c.deposit_paid, 0.0, std::max(c.agreed_tailoring_price, 0.0));
        return true;
    };
    // Reads the deposit that held has put in range. The receipt's number goes to
    // deposit_receipt_number, which the collection needs before it will take the deposit off the
    // price. A blank payment method becomes M-Pesa.
    const FamilyDocument<FittingCard> deposit{
        .amount = [](const FittingCard& c) { return c.deposit_paid; },
        .customer = [](const FittingCard& c) { return c.client_name; },
        .phone = [](const FittingCard& c) { return c.client_phone; },
        .method = paymentMethod.trimmed().isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod,
        .notes = [](const FittingCard& c) {
            return QStringLiteral("Tailoring Deposit %1 (%2)").arg(c.fitting_card_number, c.garment_description);
        },
        .line = [](const FittingCard& c) {
            return c.fitting_card_number + QStringLiteral(" — Deposit on ") + c.garment_description;
        },
        .unit = "deposit", .number = &FittingCard::deposit_receipt_number, .kind = FamilyMoney::Kind::Deposit};
    return FamilyList<FittingCard>::create(core(), kTailoringFittingCards, tenantId, card, error,
                                           {.check = withinPrice, .step = held, .document = deposit});
}

// One call serves both a stage change and the collection. Each sets the status, but the receipt is
// built only when newStatus is the collected status.
bool HospitalityVault::advanceOrCollectTailoringCard(const QString& tenantId, const QString& cardId,
                                                     const QString& newStatus, const QString& paymentMethod,
                                                     FinancialDocument* receiptOut, QString* error)
{
    // A blank stage means ready_for_fitting. Other stages are stored as the desk passes them, with
    // no list to match and no order between them tested here.
    const auto advance = [&newStatus](FamilyList<FittingCard>&, FittingCard& c) {
        if (newStatus == QLatin1String(kTailoringMeasurementFittingCardCollected))
            c.status = newStatus;
        else
            c.status = newStatus.trimmed().isEmpty()
                ? QString::fromLatin1(kTailoringMeasurementFittingCardReadyForFitting)
                : newStatus.trimmed();
        return true;
    };
    // The agreed price less the deposit its own receipt holds, the deposit earned with it.
    const bool collecting = newStatus == QLatin1String(kTailoringMeasurementFittingCardCollected);
    // Shared because two closures need the same document: collection fills it and saved reads it.
    // Each holds its own pointer, so the document lives as long as either of them.
    auto posted = std::make_shared<FinancialDocument>();
    // Returns true without issuing anything when the card is only changing stage, so the update
    // goes on with no receipt. False is kept for a receipt that could not be issued.
    const auto collection = [&paymentMethod, collecting, posted](VaultCore& store, const FamilySpec<FittingCard>&,
                                                                 const QString& tenant, FittingCard& c, QString* e) {
        if (!collecting)
            return true;
        Issue doc{.method = paymentMethod, .currency = c.currency, .customer = c.client_name, .phone = c.client_phone,
                  .total = c.agreed_tailoring_price};
        doc.notes = QStringLiteral("Tailoring & Bespoke Collection %1 (%2 · %3 m)")
                        .arg(c.fitting_card_number, c.garment_description, fixed(c.fabric_yardage_meters, 1));
        doc.lines = {FamilyPostings::line(c.fitting_card_number + QStringLiteral(" — ") + c.garment_description,
                                          QStringLiteral("set"), 1, c.agreed_tailoring_price)};
        // A deposit counts only if it has a receipt. One with no receipt number is not taken off,
        // and the full price is charged.
        if (!c.deposit_receipt_number.isEmpty() && c.deposit_paid > 0.005) {
            // At a price of 8000 with 3000 held, the lines are 8000 and -3000, the total falls to
            // 5000 and 3000 is applied. The clamp keeps the deduction within the price, so the
            // total cannot go below 0.
            const double less = std::clamp(c.deposit_paid, 0.0, doc.total);
            doc.lines.append(FamilyPostings::line(
                QStringLiteral("Less Deposit Received %1").arg(c.deposit_receipt_number), QStringLiteral("deposit"), -1,
                less));
            doc.total -= less;
            doc.applied = less;
        }
        // Skips the receipt only when there is nothing to pay and nothing applied. A garment of
        // 8000 paid in full by its deposit has a total of 0 but 8000 applied, so it goes on and is
        // still receipted.
        if (!(doc.total > 0.005) && !(doc.applied > 0.005))
            return true;
        if (!(doc.total > 0.005))
            doc.method = QStringLiteral("Deposit"); // all of it paid from the deposit held
        if (!issue(store, tenant, doc, posted.get(), e))
            return false;
        // Written only once the receipt is issued, so a failure leaves no number on the card.
        c.collection_receipt_number = posted->doc_number;
        return true;
    };
    // An empty number means no receipt was issued, as on a stage change; the caller's document is
    // then left untouched. receiptOut may be null.
    const auto saved = [receiptOut, posted] {
        if (receiptOut && !posted->doc_number.isEmpty())
            *receiptOut = *posted;
    };
    // Stage changes and collections are logged under this one type; the status in the summary
    // tells them apart.
    const FamilyAudit<FittingCard> audit{.type = "tailoring_fitting_card_status", .summary = [](const FittingCard& c) {
                                      return QStringLiteral("Updated %1 -> %2 (%3)")
                                          .arg(c.fitting_card_number, c.status, c.client_name);
                                  }};
    // The repeat entry tests the card's current status, not the one asked for. A collected card
    // therefore refuses every further move, and cannot be set back to an earlier stage and
    // collected again for a second receipt.
    return FamilyList<FittingCard>::update(
        core(), kTailoringFittingCards, tenantId, cardId, nullptr, error,
        {.step = advance, .document = {collection, saved}, .audit = audit,
         .repeat = {&FittingCard::status, kTailoringMeasurementFittingCardCollected,
                    "This bespoke garment fitting card has already been collected."}});
}

} // namespace zuvenika
