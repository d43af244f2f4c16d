// Veterinary vaccination cards: each card issued with its booster date and its fee receipted, the
// safe milk and meat date in its audit event; the card and its receipt are kept together or not at all.
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"

#include <algorithm>

namespace zuvenika {

using VetCard = VeterinaryVaccinationCard;

ZUVENIKA_RECORD_DEFINE(VeterinaryVaccinationCard, ZUVENIKA_VETERINARY_VACCINATION_CARD);

QString VetCard::safeMilkMeatDate(const VetCard& card)
{
    // Only the first ten characters are parsed, so a time after the date does no harm. A card made
    // on the 1st with 14 withdrawal days gives the 15th.
    QDate from = QDate::fromString(card.created_at.left(10), Qt::ISODate);
    if (!from.isValid())
        from = Clock::today();
    return from.addDays(std::max(card.meat_milk_withdrawal_days, 0)).toString(Qt::ISODate);
}

// The safe date is not a field of the card; the audit text works it out from the creation date and
// the withdrawal days. The fee must exceed 0.005, the same bound as in the policy below.
const FamilySpec<VetCard> kVeterinaryVaccinationCards{
    .family = FamilyRegistry::veterinaryVaccinationCards,
    .require = {{.texts = {&VetCard::owner_name, &VetCard::animal_or_herd_id, &VetCard::vaccine_or_treatment_name},
                 .above = {{&VetCard::consultation_and_dose_fee, 0.005}},
                 .message = "Enter livestock/pet owner, animal/herd ID, vaccine name, and fee."}},
    .audit = {.type = "veterinary_vaccination_logged", .summary = [](const VetCard& c) {
                  return QStringLiteral("Logged %1 (%2 · %3 · Safe %4)")
                      .arg(c.card_number, c.animal_or_herd_id, c.vaccine_or_treatment_name, VetCard::safeMilkMeatDate(c));
              }}};
// The amount is the fee by itself, with no quantity or rate, and the document is a receipt instead
// of an invoice.
const Policy<VetCard> industry::kVaccinationCardPolicy{
    .spec = kVeterinaryVaccinationCards, .party = &VetCard::owner_name,
    .amount = {.add = {&VetCard::consultation_and_dose_fee}}, .above = 0.005, .variant = Variant::Receipt,
    .document = &VetCard::receipt_doc_number};
ZUVENIKA_FAMILY_GET(AgroVault::getVeterinaryVaccinationCards, kVeterinaryVaccinationCards);

// Issues a card with two helpers given to create: booster completes the card, and fee describes
// the receipt for it. No receipt is built by hand here.
bool AgroVault::recordVeterinaryVaccinationCard(const QString& tenantId, VetCard& card, const QString& paymentMethod,
                                                FinancialDocument* receiptOut, QString* error)
{
    const auto booster = [](FamilyList<VetCard>&, VetCard& c) {
        // A date given by the caller is kept. Otherwise six calendar months are added, not a fixed
        // number of days; from the end of August this lands on the last day of February, as
        // addMonths shortens to a day that exists.
        if (c.next_booster_due_date.isEmpty())
            c.next_booster_due_date = Clock::today().addMonths(6).toString(Qt::ISODate);
        return true;
    };
    // Describes the receipt through functions that take the card, so the texts are made from the
    // record they are called with, not from values captured now. The number member names the card
    // field for the receipt's number, and receiptOut is the caller's copy. The money kind is read
    // from the policy so that both stay the same.
    const FamilyDocument<VetCard> fee{
        .amount = [](const VetCard& c) { return c.consultation_and_dose_fee; },
        .customer = &VetCard::owner_name, .phone = &VetCard::owner_phone, .method = paymentMethod,
        .notes = [](const VetCard& c) {
            return QStringLiteral("Veterinary Card %1 (%2 · %3 · Withdrawal %4d)")
                .arg(c.card_number, c.animal_or_herd_id, c.vaccine_or_treatment_name,
                     QString::number(c.meat_milk_withdrawal_days));
        },
        .line = [](const VetCard& c) {
            return c.card_number + QStringLiteral(" — ") + c.vaccine_or_treatment_name + QStringLiteral(" (")
                + c.animal_or_herd_id + QStringLiteral(")");
        },
        .unit = "dose", .number = &VetCard::receipt_doc_number, .out = receiptOut,
        .kind = kVaccinationCardPolicy.money};
    // Card, booster step and receipt go into a single create call; splitting it would break the
    // rule that card and receipt are kept together.
    return FamilyList<VetCard>::create(core(), kVeterinaryVaccinationCards, tenantId, card, error,
                                       {.step = booster, .document = fee});
}

} // namespace zuvenika
