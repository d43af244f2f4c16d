#pragma once
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include <QString>

#include <vector>

namespace zuvenika {

// The HACCP compliance register of the cold-chain logs under the business name: one table row a
// log, in list order, every text escaped.
QString coldChainComplianceHtml(const QString& businessName, const std::vector<ColdChainTempLog>& logs);

// That register written as an A4 PDF at `path`; false when the file could not be written whole.
bool writeColdChainCompliancePdf(const QString& path, const QString& businessName,
                                 const std::vector<ColdChainTempLog>& logs);

} // namespace zuvenika
