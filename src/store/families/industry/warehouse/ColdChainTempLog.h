#pragma once

#include "store/families/industry/warehouse/Records.h"

namespace zuvenika {

// One temperature reading of a fridge, cooler, freezer or cold room against its allowed band; a
// reading outside the band is an excursion. Kept as logged, never changed.
#define ZUVENIKA_COLD_CHAIN_TEMP_LOG(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, log_number) /* "COLD-LOG-0001" */ \
    F(Text, unit_name) \
    F(Number, min_allowed_temp_c, 2) /* °C; never above the maximum (a band typed so is refused) */ \
    F(Number, max_allowed_temp_c, 8) \
    F(Number, recorded_temp_c, 4.5) \
    F(Text, inspector_name) /* whoever is signed in, when left blank */ \
    F(Text, corrective_action) \
    F(Text, recorded_at)
ZUVENIKA_POLICY_RECORD(ColdChainTempLog, coldChainTempLogFromJson, coldChainTempLogToJson, ZUVENIKA_COLD_CHAIN_TEMP_LOG,
                       kColdChainTempLogs, kColdChainLogPolicy);

// Whether the reading lies outside its band, a millionth of a degree allowed on either side; the
// list and its export mark each reading by the same test.
bool coldChainExcursion(const ColdChainTempLog& log);
// Why a band whose minimum is above its maximum is refused, with both ends as typed.
QString coldChainBandRefusal(const ColdChainTempLog& log);

} // namespace zuvenika
