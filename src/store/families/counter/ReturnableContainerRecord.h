#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One hand-out of containers that must come back (gas cylinder shells, crates, bottles, cans):
// on a refundable deposit, as a one-for-one swap, or on loan.
#define ZUVENIKA_RETURNABLE_CONTAINER_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, record_number) /* "DEP-0001" */ \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, container_type) \
    F(Whole, qty_issued, 1, 1) /* at least 1 */ \
    F(Whole, qty_returned, 0, 0) /* at least 0 */ \
    F(Number, deposit_per_unit) \
    F(Number, total_deposit_held) \
    F(Number, deposit_refunded) \
    F(Text, mode, "deposit_paid") /* "deposit_paid", "empty_swapped", "loaned_shell" */ \
    F(Text, status, "outstanding") /* "outstanding", "swapped", "returned" */ \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(Text, returned_at)
struct ReturnableContainerRecord
{
    ZUVENIKA_RECORD(ReturnableContainerRecord, ZUVENIKA_RETURNABLE_CONTAINER_RECORD);

    int stillOut() const { return qty_returned < qty_issued ? qty_issued - qty_returned : 0; }
    double depositStillHeld() const;
};
ZUVENIKA_FAMILY_CODEC(ReturnableContainerRecord, returnableContainerRecordFromJson, returnableContainerRecordToJson,
                      kReturnableContainers);

} // namespace zuvenika
