/*
 * Computes the deposit still owed back on a container hand-out.
 */
#include "store/families/counter/ReturnableContainerRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ReturnableContainerRecord, returnableContainerRecord, ZUVENIKA_RETURNABLE_CONTAINER_RECORD)

double ReturnableContainerRecord::depositStillHeld() const
{
    // Never negative: 1500 held and 1000 refunded leaves 500, while a larger refund leaves 0.
    return total_deposit_held > deposit_refunded ? total_deposit_held - deposit_refunded : 0;
}

} // namespace zuvenika
