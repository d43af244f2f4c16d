// Returnable containers: hand-outs on a deposit, a swap or a loan, and empties taken back with
// their share of the deposit refunded. Deposit cash moves through the drawer in the same
// transaction, so a record never claims money the drawer did not take or pay.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/counter/ReturnableContainerRecord.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ReturnableContainerRecord, ZUVENIKA_RETURNABLE_CONTAINER_RECORD);

// Floors at zero: 10.00 held with 4.00 refunded leaves 6.00, and a refund total above the deposit
// leaves 0 instead of a negative amount that could reach a refund.
double ReturnableContainerRecord::depositStillHeld() const
{
    return total_deposit_held > deposit_refunded ? total_deposit_held - deposit_refunded : 0;
}

using Containers = FamilyList<ReturnableContainerRecord>;

const FamilySpec<ReturnableContainerRecord> kReturnableContainers{
    .family = FamilyRegistry::returnableContainers,
    .require = {{.texts = {&ReturnableContainerRecord::customer_name, &ReturnableContainerRecord::container_type}}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getReturnableContainers, kReturnableContainers);

// The step settles quantity, deposit and status from the record's mode, overwriting what the
// caller put in the deposit total and status.
bool VaultCore::issueReturnableContainer(const QString& tenantId, ReturnableContainerRecord& record)
{
    return Containers::create(
        *this, kReturnableContainers, tenantId, record, nullptr, {.step = [&](Containers& list, ReturnableContainerRecord& r) {
            // A hand-out covers at least one container, so 0 or a negative quantity is stored as
            // 1, and the deposit below is worked out from that.
            r.qty_issued = std::max(r.qty_issued, 1);
            if (r.mode == QLatin1String("empty_swapped")) {
                // Settled on the spot: an empty of the same kind came back for each one.
                r.qty_returned = r.qty_issued;
                // No deposit is held on a swap, so the step ends without a drawer movement and a
                // later refund has nothing to draw on.
                r.total_deposit_held = 0;
                r.status = QStringLiteral("swapped");
                return true;
            }
            // Derived from the unit deposit, so 3 containers at 5.00 hold 15.00.
            r.total_deposit_held = r.deposit_per_unit * r.qty_issued;
            r.status = QStringLiteral("outstanding");
            // Without a deposit there is no cash to book and the hand-out passes. Otherwise the
            // drawer's result is the step's result, so a refused movement fails the issue.
            return r.total_deposit_held <= 0.005
                || FamilyPostings::drawerCash(*this, list.tenant(), CashDrawerMovement::kCashIn, r.total_deposit_held,
                                       r.currency,
                                       QStringLiteral("Container Deposit In (%1 • %2x %3 — %4)")
                                           .arg(r.record_number, QString::number(r.qty_issued), r.container_type,
                                                r.customer_name));
        }});
}

// Counts empties back in and, if asked, refunds their deposit. The match condition at the end
// limits this to a record with at least one container still out.
bool VaultCore::returnEmptyContainers(const QString& tenantId, const QString& recordId, int quantity,
                                      bool refundDeposit, const QString& paymentMethod)
{
    if (quantity < 1)
        return false;
    return Containers::update(
        *this, kReturnableContainers, tenantId, recordId, nullptr, nullptr,
        {.step =
             [&](Containers& list, ReturnableContainerRecord& r) {
                 const QString& tenant = list.tenant();
                 // Extra empties are not counted: with 2 still out, a quantity of 4 is taken as 2,
                 // and the refund is worked out on 2.
                 const int n = std::min(quantity, r.stillOut());
                 r.qty_returned += n;
                 // Capped at the deposit still held, so repeated returns cannot pay out more than
                 // came in: 2 units at 5.00 with 6.00 held refund 6.00. Without refundDeposit the
                 // empties are counted and the deposit stays on the record.
                 const double refund = refundDeposit ? std::min(r.deposit_per_unit * n, r.depositStillHeld()) : 0.0;
                 if (refund > 0.005) {
                     r.deposit_refunded += refund;
                     const QString what = QStringLiteral("%1x %2").arg(QString::number(n), r.container_type);
                     // Only cash leaves the drawer. A refund by another method makes no drawer
                     // movement, so the audit event is its trace here; if either posting fails,
                     // the step fails with it.
                     if (paymentMethod.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0) {
                         if (!FamilyPostings::drawerCash(*this, tenant, CashDrawerMovement::kPettyPayout, refund, r.currency,
                                                  QStringLiteral("Empty Container Deposit Refund (%1 • %2 — %3)")
                                                      .arg(r.record_number, what, r.customer_name)))
                             return false;
                     } else if (!appendSecurityAuditEvent(tenant, QStringLiteral("container_refund"),
                                                          QStringLiteral("info"),
                                                          QStringLiteral("%1 refunded %2 %3 via %4 (%5 returned by %6)")
                                                              .arg(r.record_number, r.currency,
                                                                   QString::number(refund, 'f', 2), paymentMethod,
                                                                   what, r.customer_name))) {
                         return false;
                     }
                 }
                 // A partial return keeps the earlier status and sets no return time; both change
                 // once the last container is back, whether or not the deposit was refunded.
                 if (r.qty_returned >= r.qty_issued) {
                     r.status = QStringLiteral("returned");
                     r.returned_at = nowIsoUtc();
                 }
                 return true;
             },
         .match = [](const ReturnableContainerRecord& r) { return r.stillOut() >= 1; }});
}

} // namespace zuvenika
