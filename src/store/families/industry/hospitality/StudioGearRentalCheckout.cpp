// Studio gear rentals: the booked days (at least one) and the deposit receipted at check-out, the
// deposit held for the client; returned once, late days and damage set against the deposit and what
// is left of it paid back on a credit note.
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"

#include <algorithm>

namespace zuvenika {

using GearRental = StudioGearRentalCheckout;

ZUVENIKA_RECORD_DEFINE(StudioGearRentalCheckout, ZUVENIKA_STUDIO_GEAR_RENTAL_CHECKOUT);

namespace {
// Used both for the spec's required texts and for the test of the rental charge.
const char kGearCheckoutInput[] = "Enter production client name, serialized gear kit, rental days, and daily rate.";
} // namespace

// Requires the client and the kit only. The days and the rate are tested together at check-out,
// through the policy's amount, since booked days below one are still billed as one.
const FamilySpec<GearRental> kStudioGearRentals{
    .family = FamilyRegistry::studioGearRentals, .initialStatus = kStudioGearRentalCheckoutCheckedOut,
    .notFound = "Studio gear rental not found.",
    .require = {{.texts = {&GearRental::production_client_name, &GearRental::gear_kit_and_serials},
                 .message = kGearCheckoutInput}},
    .audit = {.type = "studio_gear_checked_out", .summary = [](const GearRental& r) {
                  return QStringLiteral("Checked out %1 (%2 · %3 days)")
                      .arg(r.rental_number, r.production_client_name, QString::number(r.rental_days_booked));
              }}};
// The rental charge: the booked days, at least one, at the daily rate (a negative rate counting 0).
const Policy<GearRental> industry::kStudioGearPolicy{
    .spec = kStudioGearRentals, .party = &GearRental::production_client_name,
    .amount = {.count = &GearRental::rental_days_booked, .rate = &GearRental::daily_rental_rate},
    .variant = Variant::Receipt, .document = &GearRental::checkout_receipt_doc};
ZUVENIKA_FAMILY_GET(HospitalityVault::getStudioGearRentals, kStudioGearRentals);

// Late days cost a quarter more than booked ones. At a rate of 18000, two late days come to 18000
// * 2 * 1.25 = 45000, and damage of 5000 makes it 50000. Each input is floored at 0 on its own, so
// a negative damage figure cannot cancel late days.
double studioGearExtraCharge(const GearRental& r)
{
    return std::max(r.daily_rental_rate, 0.0) * std::max(r.late_return_days, 0) * 1.25
        + std::max(r.damage_assessment_deduction, 0.0);
}

double studioGearRefundableDeposit(const GearRental& r)
{
    // With 30000 held, one late day at 18000 costs 22500 and leaves 7500; two cost 45000 and leave
    // 0. The floor limits only this refund figure: the return still passes the full extra charge
    // to returnDeposit.
    return std::max(r.security_deposit_held - studioGearExtraCharge(r), 0.0);
}

// Puts rental and deposit on one receipt. With the record's defaults that is 3 days * 18000 =
// 54000 plus a deposit of 30000, so a total of 84000 of which 30000 is marked as held.
bool HospitalityVault::checkOutStudioGearKit(const QString& tenantId, GearRental& rental, const QString& paymentMethod,
                                             FinancialDocument* receiptOut, QString* error)
{
    // Tests the rental alone, so a deposit cannot make up for a missing rate. A rate of 0 or less
    // gives an amount of 0 and is refused here, which is why the rental line below can carry the
    // rate as it was entered.
    const auto charged = [error](FamilyList<GearRental>&, GearRental& r) {
        return amountOf(kStudioGearPolicy.amount, r) > 0.01 || failWith(error, QString::fromUtf8(kGearCheckoutInput));
    };
    // Filled by bill through its reference capture, then given to postedOut along with receiptOut.
    FinancialDocument receipt;
    // The deposit is money taken: on the checkout receipt beside the rental, held for the client.
    const auto bill = [&](FamilyList<GearRental>& list, GearRental& r) {
        // The quantity comes from the same policy amount as the total, so the rental line and the
        // total agree. A booking of 0 days is billed as 1 in both; using rental_days_booked here
        // would show 0 days against a day's charge.
        const double days = billedQuantity(kStudioGearPolicy.amount, r);
        // Floored once and then used for the total, the held part and the deposit line, so the
        // three cannot differ and a negative deposit does not lower what the client pays for the
        // rental.
        const double deposit = std::max(r.security_deposit_held, 0.0);
        Issue doc{.method = paymentMethod, .currency = r.currency, .customer = r.production_client_name,
                  .notes = QStringLiteral("Studio Gear Checkout %1 (%2 · Refundable Deposit Held: %3 %4)")
                               .arg(r.rental_number, r.gear_kit_and_serials, r.currency,
                                    fixed(r.security_deposit_held, 0)),
                  .lines = {FamilyPostings::line(QStringLiteral("%1 — Studio Kit Rental (%2)")
                                                     .arg(r.rental_number, r.gear_kit_and_serials),
                                                 QStringLiteral("days"), days, r.daily_rental_rate)},
                  .total = amountOf(kStudioGearPolicy.amount, r) + deposit,
                  .failure = QStringLiteral("Failed to issue studio gear rental checkout receipt."),
                  .number = &r.checkout_receipt_doc, .held = deposit};
        // Without a deposit the receipt has the rental line only, and its total is the rental
        // alone.
        if (deposit > 0.005)
            doc.lines.append(
                FamilyPostings::line(QStringLiteral("%1 — Refundable Security Deposit").arg(r.rental_number),
                                     QStringLiteral("deposit"), 1, deposit));
        return issue(core(), list.tenant(), doc, &receipt, error);
    };
    return postedOut(FamilyList<GearRental>::create(core(), kStudioGearRentals, tenantId, rental, error,
                                                    {.check = charged, .step = bill}),
                     receiptOut, receipt);
}

// Closes one rental: the late days and the damage are written to the record, priced, and set
// against the deposit by returnDeposit. Negative late days or damage count as 0, so an early
// return earns nothing back on the rental.
bool HospitalityVault::returnStudioGearAndSettleCharges(const QString& tenantId, const QString& rentalId,
                                                        int lateReturnDays, double damageDeduction,
                                                        const QString& paymentMethod, FinancialDocument* receiptOut,
                                                        QString* error)
{
    FinancialDocument receipt;
    const auto settle = [&](FamilyList<GearRental>& list, GearRental& r) {
        r.late_return_days = std::max(lateReturnDays, 0);
        r.damage_assessment_deduction = std::max(damageDeduction, 0.0);
        r.status = QString::fromLatin1(kStudioGearRentalCheckoutReturnedSettled);
        // Marks a return with no surcharge receipt. It is set before returnDeposit because that
        // call is given this field for the number of the charges' receipt, which must not be
        // overwritten afterwards.
        r.settlement_doc_number = QStringLiteral("CLEAN-REFUND");
        // Must follow the two assignments above, since the charge is worked out from the record.
        // Taken earlier, it would price the late days and damage the record held before this
        // return. The one value serves as both the charges and the amount of the line.
        const double extra = studioGearExtraCharge(r);
        // Late days and damage come out of the deposit held; what is left of it goes back.
        return returnDeposit(
            core(), list.tenant(),
            {.heldOn = r.checkout_receipt_doc, .deposit = r.security_deposit_held, .charges = extra,
             .receipt = {.method = paymentMethod, .currency = r.currency, .customer = r.production_client_name,
                         .notes = QStringLiteral("Studio Gear Late/Damage Deduction %1 (Deposit Refundable: %2 %3)")
                                      .arg(r.rental_number, r.currency, fixed(studioGearRefundableDeposit(r), 0)),
                         .lines = {FamilyPostings::line(QStringLiteral("%1 — Late Return (%2d) & Damage Deduction")
                                                            .arg(r.rental_number, QString::number(r.late_return_days)),
                                                        QStringLiteral("fee"), 1, extra)},
                         .failure = QStringLiteral("Failed to issue studio gear damage/late surcharge receipt.")},
             .refundLine = QStringLiteral("%1 — Refundable Security Deposit Refund").arg(r.rental_number),
             .refundNotes = QStringLiteral("Studio Gear Deposit Refund %1").arg(r.rental_number),
             .chargesNumber = &r.settlement_doc_number, .refundNumber = &r.deposit_refund_doc},
            &receipt, error);
    };
    // Logs the return under its own type. Both figures are recomputed from the record as settle
    // left it, so they follow the same rules as the receipt and the refund.
    const FamilyAudit<GearRental> audit{.type = "studio_gear_returned", .summary = [](const GearRental& r) {
                                            return QStringLiteral("Returned %1 (Extra %2 · Refund %3)")
                                                .arg(r.rental_number, fixed(studioGearExtraCharge(r), 0),
                                                     fixed(studioGearRefundableDeposit(r), 0));
                                        }};
    // The repeat entry looks for the status that settle writes, so a kit already returned is
    // refused and its deposit is neither charged nor refunded a second time.
    return postedOut(FamilyList<GearRental>::update(core(), kStudioGearRentals, tenantId, rentalId, nullptr, error,
                                                    {.step = settle, .audit = audit,
                                                     .repeat = {&GearRental::status,
                                                                kStudioGearRentalCheckoutReturnedSettled,
                                                                "Studio rental %1 has already been returned and "
                                                                "settled."}}),
                     receiptOut, receipt);
}

} // namespace zuvenika
