// Courier waybills: a dispatch prices the parcel on its chargeable weight and receipts the sender,
// a status change moves it on, each in one commit.
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/TransportOperations.h"

#include <algorithm>

namespace zuvenika {

using Waybill = CargoParcelWaybill;

ZUVENIKA_RECORD_DEFINE(CargoParcelWaybill, ZUVENIKA_CARGO_PARCEL_WAYBILL);

// Names alone are required here, because weight and rate depend on a calculation and are checked
// by the dispatch method.
const FamilySpec<Waybill> kCargoParcelWaybills{
    .family = FamilyRegistry::cargoParcelWaybills, .initialStatus = kCargoParcelWaybillDispatched,
    .notFound = "Cargo waybill not found.",
    .require = {{.texts = {&Waybill::sender_name, &Waybill::receiver_name},
                 .message = "Enter parcel sender name and receiver name."}},
    .audit = {.type = "cargo_waybill_dispatched", .summary = [](const Waybill& w) {
                  // The audit text calls the same functions as the receipt, so the weight and
                  // freight logged are those charged.
                  return QStringLiteral("Dispatched %1 (%2 → %3 · Chargeable %4 kg · Freight %5 %6)")
                      .arg(w.waybill_number, w.origin_hub, w.destination_hub, fixed(cargoChargeableWeight(w), 2),
                           w.currency, fixed(cargoFreightAmount(w), 2));
              }}};
// The freight is reckoned on the chargeable weight (cargoFreightAmount), not by the policy's rule.
const Policy<Waybill> industry::kCargoWaybillPolicy{.spec = kCargoParcelWaybills, .party = &Waybill::sender_name,
                                                    .variant = Variant::Receipt,
                                                    .document = &Waybill::receipt_doc_number};
ZUVENIKA_FAMILY_GET(TransportVault::getCargoParcelWaybills, kCargoParcelWaybills);

// A parcel of 40 × 30 × 25 cm counts as 30000 / 5000 = 6 kg. A missing side gives 0, which leaves
// the actual weight to decide.
double cargoVolumetricWeight(const Waybill& w)
{
    return std::max(w.length_cm * w.width_cm * w.height_cm / 5000, 0.0);
}

// The greater weight wins: 4 kg on the scale against 6 kg by volume is charged as 6 kg. A negative
// actual weight counts as 0.
double cargoChargeableWeight(const Waybill& w)
{
    return std::max(std::max(w.actual_weight_kg, 0.0), cargoVolumetricWeight(w));
}

// At 6 kg, a rate of 100 and handling of 150 the freight is 750. The rate is used as it stands,
// with no floor, so callers rely on dispatch having refused a rate of 0 or less.
double cargoFreightAmount(const Waybill& w)
{
    return cargoChargeableWeight(w) * w.rate_per_chargeable_kg + std::max(w.base_handling_fee, 0.0);
}

bool TransportVault::dispatchCargoParcelWaybill(const QString& tenantId, Waybill& waybill, const QString& paymentMethod,
                                                FinancialDocument* receipt, QString* error)
{
    // Either a weight or a full set of dimensions is enough, since the test is on the chargeable
    // weight. Handling alone is not: with no weight the dispatch is refused even if a base fee is
    // set.
    const auto weighed = [error](FamilyList<Waybill>&, Waybill& w) {
        return (cargoChargeableWeight(w) > 0.001 && w.rate_per_chargeable_kg > 0)
            || failWith(error, QStringLiteral("Parcel weight/dimensions and freight rate per kg must be positive."));
    };
    // The bound of −1 lies below whatever freight an accepted parcel can have, so the refusal of
    // unpriced parcels rests with the check above and its own message. The callbacks take the
    // waybill as an argument and capture nothing, so they read the record handed to them at the
    // time, not the caller's copy.
    const FamilyDocument<Waybill> freight{
        .amount = cargoFreightAmount, .above = -1,
        .customer = [](const Waybill& w) { return w.sender_name.trimmed(); },
        .phone = [](const Waybill& w) { return w.sender_phone.trimmed(); }, .method = paymentMethod,
        .notes = [](const Waybill& w) {
            // Passing all the texts in one arg call replaces the placeholders in a single pass, so
            // a name that happens to contain "%1" is not filled in again. Both weights are printed
            // to show which one set the price.
            return QStringLiteral("Waybill %1: %2 -> %3 · Receiver: %4 · Chargeable %5 kg (Vol %6 kg)")
                .arg(w.waybill_number, w.origin_hub, w.destination_hub, w.receiver_name,
                     fixed(cargoChargeableWeight(w), 2), fixed(cargoVolumetricWeight(w), 2));
        },
        .line = [](const Waybill& w) {
            return QStringLiteral("Cargo Waybill %1 (%2 → %3 · %4 kg chargeable)")
                .arg(w.waybill_number, w.origin_hub, w.destination_hub, fixed(cargoChargeableWeight(w), 2));
        },
        .unit = "wb", .number = &Waybill::receipt_doc_number, .out = receipt, .kind = kCargoWaybillPolicy.money};
    // Check and document travel with the creation, so the waybill, its receipt and the stored
    // receipt number belong to one operation.
    return FamilyList<Waybill>::create(core(), kCargoParcelWaybills, tenantId, waybill, error,
                                       {.check = weighed, .document = freight});
}

bool TransportVault::updateCargoWaybillStatus(const QString& tenantId, const QString& waybillId,
                                              const QString& newStatus, QString* error)
{
    // Holds newStatus by reference, which is fine as the step is used within this call.
    const auto move = [&newStatus](FamilyList<Waybill>&, Waybill& w) {
        // A blank status means collected, the usual end of a delivery. Other text is stored
        // trimmed, as given.
        w.status =
            newStatus.trimmed().isEmpty() ? QString::fromLatin1(kCargoParcelWaybillCollected) : newStatus.trimmed();
        return true;
    };
    // This entry has its own type to tell a move from a dispatch. Its text takes the status from
    // the record, not from newStatus, which may be blank or padded.
    const FamilyAudit<Waybill> audit{.type = "cargo_waybill_status", .summary = [](const Waybill& w) {
                                         return QStringLiteral("Updated Waybill %1 -> %2 (%3)")
                                             .arg(w.waybill_number, w.status, w.receiver_name);
                                     }};
    // No document is passed, so a status change leaves the receipt and the freight alone.
    return FamilyList<Waybill>::update(core(), kCargoParcelWaybills, tenantId, waybillId, nullptr, error,
                                       {.step = move, .audit = audit});
}

} // namespace zuvenika
