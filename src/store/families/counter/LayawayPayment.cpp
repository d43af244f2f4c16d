/*
 * Sets up layaway payments and converts them to and from JSON through one shared field table.
 * LayawayRecord names these two converters for its payments list, so a changed key also changes
 * the saved plans.
 */
#include "store/families/counter/LayawayPayment.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Pmt = LayawayPayment;
const json::FieldRow<Pmt> kLayawayPaymentFields[] = {
    json::text("id", &Pmt::id),
    json::number("amount", &Pmt::amount),
    json::text("method", &Pmt::method, "M-Pesa"),
    json::text("reference", &Pmt::reference),
    json::text("paid_at", &Pmt::paid_at),
};

} // namespace

LayawayPayment::LayawayPayment()
{
    json::setDefaults<Pmt>(*this, kLayawayPaymentFields);
}

LayawayPayment layawayPaymentFromJson(const QJsonObject& obj)
{
    LayawayPayment p;
    json::readRecord<Pmt>(obj, p, kLayawayPaymentFields);
    return p;
}

QJsonObject layawayPaymentToJson(const LayawayPayment& payment)
{
    return json::writeRecord<Pmt>(payment, kLayawayPaymentFields);
}

} // namespace zuvenika
