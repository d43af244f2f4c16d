#include "services/reports/ReportBuildContext.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"

namespace zuvenika {

ReportBuildContext ReportBuildContext::of(const VaultDatabase& store, const ReportFilterParams& request)
{
    ReportBuildContext c;
    c.store = &store;
    c.request = request;
    c.tenantId = store.currentTenantId();
    const QString base = store.tenantConfig().base_currency.trimmed();
    if (!base.isEmpty())
        c.currency = base;
    const QDate today = Clock::today();
    c.from = request.fromDate.isValid() ? request.fromDate : today.addDays(-30);
    c.to = request.toDate.isValid() ? request.toDate : today;
    return c;
}

QString ReportBuildContext::bare(double amount) const
{
    return moneyText(amount, {.bracketNegative = true});
}

QString ReportBuildContext::cur(double amount) const
{
    return moneyText(amount, {.currency = currency, .bracketNegative = true});
}

} // namespace zuvenika
