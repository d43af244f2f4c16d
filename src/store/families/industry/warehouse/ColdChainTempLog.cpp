// Cold-chain temperature logs: each reading kept with the band it was typed with, and audited as a
// warning when it falls outside the band. Nothing is posted.
#include "store/common/OperationHelpers.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/WarehouseOperations.h"


namespace zuvenika {

using ColdLog = ColdChainTempLog;

ZUVENIKA_RECORD_DEFINE(ColdChainTempLog, ZUVENIKA_COLD_CHAIN_TEMP_LOG);

bool coldChainExcursion(const ColdLog& l)
{
    return l.recorded_temp_c < l.min_allowed_temp_c - 1e-6 || l.recorded_temp_c > l.max_allowed_temp_c + 1e-6;
}

QString coldChainBandRefusal(const ColdLog& l)
{
    return QStringLiteral("Min %1°C is above Max %2°C: enter the lowest allowed reading as Min and the highest as "
                          "Max. Nothing was saved.")
        .arg(fixed(l.min_allowed_temp_c, 1), fixed(l.max_allowed_temp_c, 1));
}

const FamilySpec<ColdLog> kColdChainTempLogs{
    .family = FamilyRegistry::coldChainTempLogs, .created = &ColdLog::recorded_at,
    .require = {{.texts = {&ColdLog::unit_name},
                 .message = "Enter fridge, freezer, milk-cooler, or cold-room unit name."}},
    .audit = {.type = "cold_chain_temp_log",
              .summary = [](const ColdLog& l) {
                  return QStringLiteral("Cold-Chain %1 (%2): %3°C [Band %4°C..%5°C] — %6")
                      .arg(l.log_number, l.unit_name, fixed(l.recorded_temp_c, 1), fixed(l.min_allowed_temp_c, 1),
                           fixed(l.max_allowed_temp_c, 1),
                           coldChainExcursion(l) ? QStringLiteral("EXCURSION ALERT") : QStringLiteral("COMPLIANT"));
              },
              .severityOf = [](const ColdLog& l) { return coldChainExcursion(l) ? "warning" : "info"; }},
    .operatorName = &ColdLog::inspector_name};
const Policy<ColdLog> industry::kColdChainLogPolicy{.spec = kColdChainTempLogs, .party = &ColdLog::unit_name};
ZUVENIKA_FAMILY_GET(WarehouseVault::getColdChainTempLogs, kColdChainTempLogs);

bool WarehouseVault::recordColdChainTempLog(const QString& tenantId, ColdLog& log, QString* error)
{
    // A band typed upside down is refused, not turned round: which end was meant is not known, and
    // every later reading of the unit would be judged by a band nobody set.
    const auto bandAsTyped = [error](FamilyList<ColdLog>&, ColdLog& l) {
        if (l.min_allowed_temp_c > l.max_allowed_temp_c)
            return failWith(error, coldChainBandRefusal(l));
        return true;
    };
    return FamilyList<ColdLog>::create(core(), kColdChainTempLogs, tenantId, log, error, {.check = bandAsTyped});
}

} // namespace zuvenika
