/*
 * Reads and writes a request for quotation together with the bids nested in it. Plain fields go
 * through the shared field table, while the bids use a row with its own reader that keeps their
 * positions.
 */
#include "store/families/suppliers/SupplierRfqSheet.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Rfq = SupplierRfqSheet;

// A bid stored as something other than an object keeps its place as a bid of defaults, so the
// positions an award names never shift.
json::FieldRow<Rfq> bidsRow()
{
    json::FieldRow<Rfq> f =
        json::nested<Rfq, SupplierRfqBid, &Rfq::bids, supplierRfqBidFromJson, supplierRfqBidToJson>("bids");
    // Replaces only the reader of the nested row; writing stays as the helper set it up. The list
    // is cleared first so bids already in the record are not doubled, and a value that is not an
    // array leaves it empty. An array of a bid, a null and another bid gives three entries, with
    // the last still at index 2.
    f.readNested = [](const QJsonValue& v, Rfq& r) {
        r.bids.clear();
        for (const QJsonValue& e : v.toArray())
            r.bids.append(e.isObject() ? supplierRfqBidFromJson(e.toObject()) : SupplierRfqBid());
    };
    return f;
}

const json::FieldRow<Rfq> kRfqFields[] = {
    json::text("id", &Rfq::id),
    json::text("tenant_id", &Rfq::tenant_id),
    json::text("rfq_number", &Rfq::rfq_number),
    json::text("item_id", &Rfq::item_id),
    json::text("item_name", &Rfq::item_name),
    json::text("unit", &Rfq::unit, "pcs"),
    json::number("requested_qty", &Rfq::requested_qty, 1),
    bidsRow(),
    json::text("status", &Rfq::status, "open"),
    json::text("awarded_vendor_name", &Rfq::awarded_vendor_name),
    json::text("awarded_lpo_number", &Rfq::awarded_lpo_number),
    json::text("currency", &Rfq::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Rfq::created_at),
};

} // namespace

SupplierRfqSheet::SupplierRfqSheet()
{
    json::setDefaults<Rfq>(*this, kRfqFields);
}

SupplierRfqSheet supplierRfqSheetFromJson(const QJsonObject& obj)
{
    SupplierRfqSheet r;
    json::readRecord<Rfq>(obj, r, kRfqFields);
    return r;
}

QJsonObject supplierRfqSheetToJson(const SupplierRfqSheet& record)
{
    return json::writeRecord<Rfq>(record, kRfqFields);
}

} // namespace zuvenika
