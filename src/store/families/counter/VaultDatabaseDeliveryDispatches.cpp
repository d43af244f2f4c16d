// Delivery dispatches: one upsert that creates and updates, and the delivery that settles the cash
// collected on the doorstep once, on the linked document or as a paid receipt. Each operation
// commits whole or changes nothing.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/DeliveryDispatchOrder.h"

namespace zuvenika {

// Saves delivery orders and, when one is delivered, turns its cash on delivery into exactly one
// payment. The upsert gives an order its recipient code the first time it passes without one. The
// delivery step then stamps the order and either pays the linked document or posts a new receipt,
// which it links back to the order. Both run as steps inside the shared list operation, where
// returning false fails the operation.
ZUVENIKA_RECORD_DEFINE(DeliveryDispatchOrder, ZUVENIKA_DELIVERY_DISPATCH_ORDER);

// A status other than these two, such as the "delivered" set at settlement, counts as closed.
bool DeliveryDispatchOrder::open() const
{
    return status == QLatin1String("pending") || status == QLatin1String("dispatched");
}

// The code depends on the id alone, so it can be worked out again at any time. It is four digits,
// from 1000 to 9999: the id "a" hashes to 3826002220, the remainder by 9000 is 3220, and the code
// is 4220.
QString DeliveryDispatchOrder::deliveryCodeFor(const QString& id)
{
    // FNV-1a over the UTF-8 bytes: fixed across runs, builds and Qt versions (qHash is seeded).
    quint32 h = 2166136261u;
    for (const char c : id.toUtf8()) {
        // The cast keeps a byte above 127 from being sign-extended where char is signed, which
        // would change the upper bits and so the code.
        h ^= quint8(c);
        // The unsigned product wraps at 32 bits, and the hash relies on that.
        h *= 16777619u;
    }
    return QString::number(1000 + h % 9000);
}

namespace {

using Dispatches = FamilyList<DeliveryDispatchOrder>;

QString dispatchRider(const DeliveryDispatchOrder& order)
{
    return order.rider_name.isEmpty() ? QStringLiteral("Courier") : order.rider_name;
}

// Bills the full cod_amount as a single line. It posts nothing itself; the settlement step passes
// it on.
FamilyPostings::Document codReceipt(const DeliveryDispatchOrder& order, const QString& method)
{
    return {.currency = order.currency,
            .customerName = order.customer_name,
            .customerPhone = order.customer_phone,
            .paymentMethod = method,
            .notes = QStringLiteral("Cash-on-Delivery Settlement (%1 • Rider: %2)")
                         .arg(order.dispatch_number, dispatchRider(order)),
            .lineName = QStringLiteral("COD Delivery Order (") + order.dispatch_number + u')',
            .unit = QStringLiteral("order"),
            .amount = order.cod_amount};
}

} // namespace

const FamilySpec<DeliveryDispatchOrder> kDeliveryDispatches{.family = FamilyRegistry::deliveryDispatches};

ZUVENIKA_FAMILY_GET(VaultCore::getDeliveryDispatches, kDeliveryDispatches);

bool VaultCore::upsertDeliveryDispatch(const QString& tenantId, DeliveryDispatchOrder& order)
{
    // One of the two is enough for the store; the desk asks for both.
    if (order.customer_name.trimmed().isEmpty() && order.delivery_address.trimmed().isEmpty())
        return false;
    return Dispatches::create(*this, kDeliveryDispatches, tenantId, order, nullptr,
                              {.step =
                                   [](Dispatches&, DeliveryDispatchOrder& o) {
                                       // A code already on the order is kept, so editing a
                                       // dispatch does not change it.
                                       if (o.recipient_otp.isEmpty())
                                           o.recipient_otp = DeliveryDispatchOrder::deliveryCodeFor(o.id);
                                       return true;
                                   },
                               .place = Dispatches::Place::Put});
}

bool VaultCore::markDeliveryDeliveredAndSettleCod(const QString& tenantId, const QString& dispatchId,
                                                  const QString& paymentMethod, const QString& paymentReference,
                                                  FinancialDocument* settlementDocument)
{
    // Lives outside the step so that it outlasts the operation. It stays blank when the order was
    // prepaid or its cash already collected.
    FinancialDocument settled;
    const bool saved = Dispatches::update(
        *this, kDeliveryDispatches, tenantId, dispatchId, nullptr, nullptr,
        {.step = [&](Dispatches& list, DeliveryDispatchOrder& o) {
            const QString& tenant = list.tenant();
            o.status = QStringLiteral("delivered");
            o.delivered_at = nowIsoUtc();
            const QString method = paymentMethod.trimmed().isEmpty() ? QStringLiteral("Cash") : paymentMethod.trimmed();
            o.payment_method = method;
            // Tested after the delivery stamps, so a prepaid order is still marked delivered, and
            // a repeated call takes no second payment.
            if (o.prepaid() || o.cod_collected)
                return true;
            if (!o.doc_id.isEmpty()) {
                // A missing or void document takes no payment: the delivery is then not settled.
                if (!recordInvoicePayment(tenant, o.doc_id, o.cod_amount, method, paymentReference)
                    || !findDocument(tenant, o.doc_id, &settled))
                    return false;
            } else {
                if (!FamilyPostings::document(*this, tenant, codReceipt(o, method), &settled, nullptr))
                    return false;
                o.doc_id = settled.id;
                o.doc_number = settled.doc_number;
            }
            // Set only once the payment or receipt has gone through, because the test above reads
            // it to skip settlement. A failed audit event still fails the whole step.
            o.cod_collected = true;
            return appendSecurityAuditEvent(tenant, QStringLiteral("cod_settlement"), QStringLiteral("info"),
                                            QStringLiteral("%1 delivered & COD %2 %3 settled via %4 (Rider: %5)")
                                                .arg(o.dispatch_number, o.currency,
                                                     QString::number(o.cod_amount, 'f', 2), method, dispatchRider(o)));
        }});
    return familyPosted(saved, settlementDocument, settled);
}

} // namespace zuvenika
