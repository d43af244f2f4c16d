/*
 * Works out what a layaway plan still owes from its status and its two stored totals.
 */
#include "store/families/counter/LayawayRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(LayawayRecord, layawayRecord, ZUVENIKA_LAYAWAY_RECORD)

double LayawayRecord::balance() const
{
    if (status == QLatin1String("completed") || status == QLatin1String("cancelled"))
        return 0;
    // An overpaid plan owes nothing: 5000 due and 5200 paid gives 0, not -200.
    return std::max(0.0, total_amount - amount_paid);
}

} // namespace zuvenika
