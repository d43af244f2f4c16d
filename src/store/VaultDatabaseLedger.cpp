// Ledger accounts, journals and the chart of accounts.
#include "store/VaultDatabase.h"

namespace zuvenika {

bool VaultDatabase::ensureDefaultChartOfAccounts(const QString& tenantId)
{
    Q_UNUSED(tenantId);
    return true;
}

} // namespace zuvenika
