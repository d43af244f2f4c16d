/*
 * Carries a foreign currency bill between its record and its JSON form. One field table supplies
 * the defaults for a new record, the keys for reading and the keys for writing, so a field added
 * to it takes part in all three.
 */
#include "store/families/suppliers/ForeignVendorBillSettlement.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Fx = ForeignVendorBillSettlement;
// Both rates start at 129, so an untouched record shows no exchange difference. With 1000 foreign
// units booked at 129 and settled at 131 the difference is -2000; it has no row, since the two
// rates are enough to work it out again.
const json::FieldRow<Fx> kFxFields[] = {
    json::text("id", &Fx::id),
    json::text("tenant_id", &Fx::tenant_id),
    json::text("ref_number", &Fx::ref_number),
    json::text("supplier_name", &Fx::supplier_name),
    json::text("foreign_currency", &Fx::foreign_currency, "USD"),
    json::number("foreign_amount", &Fx::foreign_amount),
    json::number("booking_spot_rate", &Fx::booking_spot_rate, 129),
    json::number("settlement_spot_rate", &Fx::settlement_spot_rate, 129),
    json::text("base_currency", &Fx::base_currency, AppConstants::kDefaultCurrency),
    json::text("status", &Fx::status, "open_payable"),
    json::text("booking_journal_number", &Fx::booking_journal_number),
    json::text("settlement_journal_number", &Fx::settlement_journal_number),
    json::text("created_at", &Fx::created_at),
    json::text("settled_at", &Fx::settled_at),
};

} // namespace

ForeignVendorBillSettlement::ForeignVendorBillSettlement()
{
    json::setDefaults<Fx>(*this, kFxFields);
}

ForeignVendorBillSettlement foreignVendorBillSettlementFromJson(const QJsonObject& obj)
{
    ForeignVendorBillSettlement r;
    json::readRecord<Fx>(obj, r, kFxFields);
    return r;
}

QJsonObject foreignVendorBillSettlementToJson(const ForeignVendorBillSettlement& record)
{
    return json::writeRecord<Fx>(record, kFxFields);
}

} // namespace zuvenika
