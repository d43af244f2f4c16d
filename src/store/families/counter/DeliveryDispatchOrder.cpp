#include "store/families/counter/DeliveryDispatchOrder.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Dsp = DeliveryDispatchOrder;
const json::FieldRow<Dsp> kDispatchFields[] = {
    json::text("id", &Dsp::id),
    json::text("tenant_id", &Dsp::tenant_id),
    json::text("dispatch_number", &Dsp::dispatch_number),
    json::text("doc_id", &Dsp::doc_id),
    json::text("doc_number", &Dsp::doc_number),
    json::text("customer_name", &Dsp::customer_name),
    json::text("customer_phone", &Dsp::customer_phone),
    json::text("delivery_address", &Dsp::delivery_address),
    json::text("rider_name", &Dsp::rider_name),
    json::text("rider_phone", &Dsp::rider_phone),
    json::text("vehicle_or_plate", &Dsp::vehicle_or_plate),
    json::number("delivery_fee", &Dsp::delivery_fee),
    json::number("cod_amount", &Dsp::cod_amount),
    json::flag("cod_collected", &Dsp::cod_collected),
    json::text("payment_method", &Dsp::payment_method, "Cash"),
    json::text("currency", &Dsp::currency, AppConstants::kDefaultCurrency),
    json::text("status", &Dsp::status, "pending"),
    json::text("recipient_otp", &Dsp::recipient_otp),
    json::text("notes", &Dsp::notes),
    json::text("created_at", &Dsp::created_at),
    json::text("delivered_at", &Dsp::delivered_at),
};

} // namespace

DeliveryDispatchOrder::DeliveryDispatchOrder()
{
    json::setDefaults<Dsp>(*this, kDispatchFields);
}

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

DeliveryDispatchOrder deliveryDispatchOrderFromJson(const QJsonObject& obj)
{
    DeliveryDispatchOrder order;
    json::readRecord<Dsp>(obj, order, kDispatchFields);
    return order;
}

QJsonObject deliveryDispatchOrderToJson(const DeliveryDispatchOrder& order)
{
    return json::writeRecord<Dsp>(order, kDispatchFields);
}

} // namespace zuvenika
