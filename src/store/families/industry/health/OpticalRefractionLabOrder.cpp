// Optical lab orders: opened with a receipt of the deposit (held between 0 and the price), and
// dispensed once the lens check passed and the price is paid, the balance receipted, in one commit.
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"

#include <algorithm>

namespace zuvenika {

using OpticalOrder = OpticalRefractionLabOrder;

// Works from the field list in the header, so a field is added there and not repeated here.
ZUVENIKA_RECORD_DEFINE(OpticalRefractionLabOrder, ZUVENIKA_OPTICAL_REFRACTION_LAB_ORDER);

// The getter, the opening and the dispensing all name this spec, so they work on the same family
// of records. Its message also mentions the PD, which the requirements listed here do not test;
// openOpticalRefractionLabOrder tests it and reuses this message.
const FamilySpec<OpticalOrder> kOpticalLabOrders{
    .family = FamilyRegistry::opticalLabOrders,
    .initialStatus = kOpticalRefractionLabOrderInOpticalLab,
    .notFound = "Optical lab order not found.",
    .require = {{.texts = {&OpticalOrder::patient_name},
                 .above = {{&OpticalOrder::total_order_price, 0.01}},
                 .message = "Enter patient name, valid pupillary distance PD (40–80 mm), and eyewear package price."}},
    .audit = {.type = "optical_lab_order_opened", .summary = [](const OpticalOrder& o) {
                  // The three-argument arg() fills all placeholders in one pass, so a "%1" typed
                  // inside a patient's name is not taken for a placeholder.
                  return QStringLiteral("Opened %1 (%2 · PD %3mm)")
                      .arg(o.order_number, o.patient_name, fixed(o.pupillary_distance_mm, 1));
              }}};
// Stands after kOpticalLabOrders because it is initialized from it, and objects at namespace scope
// in one file are initialized from top to bottom. Both receipts below take their money kind from
// here, so deposit and balance are booked alike.
const Policy<OpticalOrder> industry::kOpticalLabOrderPolicy{.spec = kOpticalLabOrders,
                                                            .party = &OpticalOrder::patient_name,
                                                            .variant = Variant::Receipt,
                                                            .document = &OpticalOrder::deposit_receipt_doc,
                                                            .money = FamilyMoney::Kind::Goods};
ZUVENIKA_FAMILY_GET(HealthVault::getOpticalRefractionLabOrders, kOpticalLabOrders);

// Opens the order through FamilyList::create, handing it two callbacks: checkPd refuses bad input,
// and deposit issues the receipt and writes its number into the order.
bool HealthVault::openOpticalRefractionLabOrder(const QString& tenantId, OpticalOrder& order,
                                                const QString& paymentMethod, FinancialDocument* receiptOut,
                                                QString* error)
{
    // Declared outside the callback because postedOut still needs it once create has run the step.
    // It stays empty when no deposit is receipted.
    FinancialDocument receipt;
    // A deposit above the price is refused, not cut: the rest would be in hand and on no record.
    const auto checkPd = [error](FamilyList<OpticalOrder>&, OpticalOrder& o) {
        // Both bounds are allowed: 40 and 80 pass, 39.9 does not. A failed PD test ends the
        // expression there, so the deposit test cannot replace its message.
        return ((o.pupillary_distance_mm >= 40 && o.pupillary_distance_mm <= 80)
                || failWith(error, QString::fromUtf8(kOpticalLabOrders.require[0].message)))
            && FamilyMoney::withinOwed(FamilyMoney::Taken::Deposit, o.deposit_paid, o.total_order_price, o.currency,
                                       error);
    };
    const auto deposit = [&](FamilyList<OpticalOrder>& list, OpticalOrder& o) {
        // A negative deposit becomes 0. std::clamp needs a low bound no greater than the high one,
        // so this relies on the price not being negative.
        o.deposit_paid = std::clamp(o.deposit_paid, 0.0, o.total_order_price);
        // A deposit of a cent or less opens the order without a receipt, and deposit_receipt_doc
        // is left as it was.
        if (!(o.deposit_paid > 0.01))
            return true;
        const Issue doc{
            .method = paymentMethod,
            .currency = o.currency,
            .customer = o.patient_name,
            .notes = QStringLiteral("Optical Lab Deposit %1 (%2 · %3 · PD %4mm)")
                         .arg(o.order_number, o.od_rx_spec, o.os_rx_spec, fixed(o.pupillary_distance_mm, 1)),
            .lines = {FamilyPostings::line(o.order_number + " — Eyewear Rx Deposit (" + o.frame_and_lens_package + ")",
                                           QStringLiteral("job"), 1, o.deposit_paid)},
            .total = o.deposit_paid,
            .failure = QStringLiteral("Failed to issue optical deposit receipt."),
            .kind = kOpticalLabOrderPolicy.money};
        // A failed issue returns false before the order is given a document number, so the order
        // cannot name a receipt that was not issued.
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        o.deposit_receipt_doc = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<OpticalOrder>::create(core(), kOpticalLabOrders, tenantId, order, error,
                                                      {.check = checkPd, .step = deposit}),
                     receiptOut, receipt);
}

// Runs as an update of a stored order, with the tests placed before the receipt: lens check, then
// shortfall, then overpayment. Only after these is money receipted and the status changed.
bool HealthVault::verifyLensQcAndDispenseEyewear(const QString& tenantId, const QString& orderId, bool lensQcVerified,
                                                 double balancePayment, const QString& paymentMethod,
                                                 FinancialDocument* receiptOut, QString* error)
{
    FinancialDocument receipt;
    // Traced with a price of 14500 and 6000 already paid: a balance of 8500 passes, 8499.99 passes
    // within the cent allowed, and 8499 is blocked. A negative balance counts as 0 in the
    // shortfall test.
    const auto dispense = [&](FamilyList<OpticalOrder>& list, OpticalOrder& o) {
        // The check is kept once passed: an order already verified can be dispensed with
        // lensQcVerified false, and false never clears it.
        o.lab_ready_verified = o.lab_ready_verified || lensQcVerified;
        if (!o.lab_ready_verified)
            return failWith(error,
                            QStringLiteral("Optical Dispense Blocked: Verify lensometer Rx & PD check before "
                                           "patient handover."));
        // A shortfall of a cent is paid up: the sum of two amounts is never exactly the price.
        if (o.total_order_price > std::max(balancePayment, 0.0) + o.deposit_paid + 0.01 + 1e-6)
            return failWith(
                error, QStringLiteral("Optical Dispense Blocked: Clear remaining eyewear balance before handover."));
        // More than the balance is refused, not receipted: the rest would be in hand and on no record.
        if (!FamilyMoney::withinOwed(FamilyMoney::Taken::Payment, balancePayment, o.total_order_price - o.deposit_paid,
                                     o.currency, error))
            return false;
        // An order paid in full by its deposit skips the receipt and still goes on to be
        // dispensed.
        if (balancePayment > 0.01) {
            const Issue doc{.method = paymentMethod,
                            .currency = o.currency,
                            .customer = o.patient_name,
                            .notes = QStringLiteral("Optical Fitting Balance Settlement — ") + o.order_number,
                            .lines = {FamilyPostings::line(o.order_number + " — Final Eyewear Balance ("
                                                               + o.frame_and_lens_package + ")",
                                                           QStringLiteral("pair"), 1, balancePayment)},
                            .total = balancePayment,
                            .failure = QStringLiteral("Failed to issue optical balance receipt."),
                            .kind = kOpticalLabOrderPolicy.money};
            if (!issue(core(), list.tenant(), doc, &receipt, error))
                return false;
            // From here deposit_paid holds everything paid so far, 6000 + 8500 = 14500 in the
            // example. It is raised only after the receipt is issued, and the new number goes to
            // its own field so the deposit's receipt stays on record.
            o.deposit_paid += balancePayment;
            o.balance_receipt_doc = receipt.doc_number;
        }
        // This is the value the repeat rule below looks for, so the two must name the same
        // constant.
        o.status = QString::fromLatin1(kOpticalRefractionLabOrderDispensedCollected);
        return true;
    };
    const FamilyAudit<OpticalOrder> audit{
        .type = "optical_eyewear_dispensed", .summary = [](const OpticalOrder& o) {
            return QStringLiteral("Dispensed %1 (%2)").arg(o.order_number, o.patient_name);
        }};
    // The repeat rule ties the dispensed status to its own message, so that a second call does not
    // receipt the balance again.
    return postedOut(FamilyList<OpticalOrder>::update(core(), kOpticalLabOrders, tenantId, orderId, nullptr, error,
                                                      {.step = dispense,
                                                       .audit = audit,
                                                       .repeat = {&OpticalOrder::status,
                                                                  kOpticalRefractionLabOrderDispensedCollected,
                                                                  "Eyewear order %1 has already been dispensed."}}),
                     receiptOut, receipt);
}

} // namespace zuvenika
