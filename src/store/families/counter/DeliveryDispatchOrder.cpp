#include "store/families/counter/DeliveryDispatchOrder.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(DeliveryDispatchOrder, deliveryDispatchOrder, ZUVENIKA_DELIVERY_DISPATCH_ORDER)

bool DeliveryDispatchOrder::open() const
{
    return status == QLatin1String("pending") || status == QLatin1String("dispatched");
}

QString DeliveryDispatchOrder::deliveryCodeFor(const QString& id)
{
    // FNV-1a over the UTF-8 bytes: fixed across runs, builds and Qt versions (qHash is seeded).
    quint32 h = 2166136261u;
    for (const char c : id.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return QString::number(1000 + h % 9000);
}

} // namespace zuvenika
