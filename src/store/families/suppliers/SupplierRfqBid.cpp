/*
 * Maps one supplier's bid to and from JSON through a field table that also sets its defaults. The
 * request sheet uses these two conversions for each bid object in its list.
 */
#include "store/families/suppliers/SupplierRfqBid.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Bid = SupplierRfqBid;
// A bid has no id of its own, so its place in the sheet's list identifies it. Delivery starts at 1
// day.
const json::FieldRow<Bid> kBidFields[] = {
    json::text("vendor_id", &Bid::vendor_id),
    json::text("vendor_name", &Bid::vendor_name),
    json::number("quoted_unit_cost", &Bid::quoted_unit_cost),
    json::whole("delivery_days", &Bid::delivery_days, 1),
    json::text("notes", &Bid::notes),
};

} // namespace

SupplierRfqBid::SupplierRfqBid()
{
    json::setDefaults<Bid>(*this, kBidFields);
}

SupplierRfqBid supplierRfqBidFromJson(const QJsonObject& obj)
{
    SupplierRfqBid r;
    json::readRecord<Bid>(obj, r, kBidFields);
    return r;
}

QJsonObject supplierRfqBidToJson(const SupplierRfqBid& record)
{
    return json::writeRecord<Bid>(record, kBidFields);
}

} // namespace zuvenika
