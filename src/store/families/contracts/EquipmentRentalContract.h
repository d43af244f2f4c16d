#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One hire of equipment: taken out against a paid receipt for the hire and a refundable deposit,
// brought back with late fees and damage set against the deposit.
#define ZUVENIKA_EQUIPMENT_RENTAL_CONTRACT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, rental_number) /* "RNT-0001" */ \
    F(Text, customer_id) \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, item_id) /* empty for equipment that is no stock item */ \
    F(Text, item_name) \
    F(Text, unit, "pcs") \
    F(Number, qty_rented, 1) \
    F(Number, daily_rate) \
    F(Whole, days_booked, 1) \
    F(Number, late_fee_per_day) \
    F(Number, security_deposit) \
    F(Text, due_return_date) /* yyyy-MM-dd */ \
    F(Text, returned_date) \
    F(Whole, overdue_days) \
    F(Number, damage_or_late_deduction) \
    F(Number, deposit_refunded) \
    F(Text, status, "checked_out") /* "checked_out" or "returned" */ \
    F(Text, receipt_doc_number) \
    /* set by every check-out that leaves the item in stock; one stored without it took the item */ \
    /* out of stock, and its check-in puts it back */ \
    F(Flag, kept_in_stock) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(EquipmentRentalContract, equipmentRentalContractFromJson, equipmentRentalContractToJson,
                       ZUVENIKA_EQUIPMENT_RENTAL_CONTRACT, kEquipmentRentals);

} // namespace zuvenika
