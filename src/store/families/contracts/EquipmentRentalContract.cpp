/*
 * Converts equipment hires to and from JSON, with a single field table driving defaults, reading
 * and writing. It only carries values: fees, overdue days and refunds are stored as given, not
 * worked out or checked here.
 */
#include "store/families/contracts/EquipmentRentalContract.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Rnt = EquipmentRentalContract;
// The deposit, the deduction and the refund are separate stored figures, so code that changes one
// must keep the others consistent itself.
const json::FieldRow<Rnt> kRentalFields[] = {
    json::text("id", &Rnt::id),
    json::text("tenant_id", &Rnt::tenant_id),
    json::text("rental_number", &Rnt::rental_number),
    json::text("customer_id", &Rnt::customer_id),
    json::text("customer_name", &Rnt::customer_name),
    json::text("customer_phone", &Rnt::customer_phone),
    json::text("item_id", &Rnt::item_id),
    json::text("item_name", &Rnt::item_name),
    json::text("unit", &Rnt::unit, "pcs"),
    json::number("qty_rented", &Rnt::qty_rented, 1),
    json::number("daily_rate", &Rnt::daily_rate),
    json::whole("days_booked", &Rnt::days_booked, 1),
    json::number("late_fee_per_day", &Rnt::late_fee_per_day),
    json::number("security_deposit", &Rnt::security_deposit),
    json::text("due_return_date", &Rnt::due_return_date),
    json::text("returned_date", &Rnt::returned_date),
    json::whole("overdue_days", &Rnt::overdue_days),
    json::number("damage_or_late_deduction", &Rnt::damage_or_late_deduction),
    json::number("deposit_refunded", &Rnt::deposit_refunded),
    json::text("status", &Rnt::status, "checked_out"),
    json::text("receipt_doc_number", &Rnt::receipt_doc_number),
    json::text("currency", &Rnt::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Rnt::created_at),
};

} // namespace

EquipmentRentalContract::EquipmentRentalContract()
{
    // A new hire starts as checked out, for a quantity of 1 in pcs over 1 day.
    json::setDefaults<Rnt>(*this, kRentalFields);
}

EquipmentRentalContract equipmentRentalContractFromJson(const QJsonObject& obj)
{
    // The record already holds its defaults here, so the read that follows starts from a usable
    // contract and not from unset numbers.
    EquipmentRentalContract r;
    json::readRecord<Rnt>(obj, r, kRentalFields);
    return r;
}

QJsonObject equipmentRentalContractToJson(const EquipmentRentalContract& contract)
{
    // Writes under the same keys the reader uses, which keeps both directions in step.
    return json::writeRecord<Rnt>(contract, kRentalFields);
}

} // namespace zuvenika
