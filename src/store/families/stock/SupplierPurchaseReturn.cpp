/*
 * Maps a supplier return to and from JSON by a single table of keys, members and defaults. The
 * constructor takes its defaults from that table, and the reader fills a record so constructed.
 */
#include "store/families/stock/SupplierPurchaseReturn.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Prn = SupplierPurchaseReturn;
// The keys are literals apart from the member names, so renaming a member leaves the stored key as
// it was. A return whose settlement_mode is never set is an "ap_credit_offset", not a
// "cash_refund". total_return_amount is stored as given, not multiplied out here.
const json::FieldRow<Prn> kReturnFields[] = {
    json::text("id", &Prn::id),
    json::text("tenant_id", &Prn::tenant_id),
    json::text("return_number", &Prn::return_number),
    json::text("vendor_id", &Prn::vendor_id),
    json::text("vendor_name", &Prn::vendor_name),
    json::text("item_id", &Prn::item_id),
    json::text("item_name", &Prn::item_name),
    json::text("sku", &Prn::sku),
    json::text("unit", &Prn::unit, "pcs"),
    json::number("qty_returned", &Prn::qty_returned),
    json::number("unit_cost", &Prn::unit_cost),
    json::number("total_return_amount", &Prn::total_return_amount),
    json::text("settlement_mode", &Prn::settlement_mode, "ap_credit_offset"),
    json::text("reason", &Prn::reason),
    json::text("journal_number", &Prn::journal_number),
    json::text("currency", &Prn::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Prn::created_at),
};

} // namespace

SupplierPurchaseReturn::SupplierPurchaseReturn()
{
    json::setDefaults<Prn>(*this, kReturnFields);
}

SupplierPurchaseReturn supplierPurchaseReturnFromJson(const QJsonObject& obj)
{
    SupplierPurchaseReturn r;
    json::readRecord<Prn>(obj, r, kReturnFields);
    return r;
}

QJsonObject supplierPurchaseReturnToJson(const SupplierPurchaseReturn& record)
{
    return json::writeRecord<Prn>(record, kReturnFields);
}

} // namespace zuvenika
