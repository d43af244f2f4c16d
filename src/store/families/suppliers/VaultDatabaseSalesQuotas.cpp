// Monthly sales quotas: a target per salesperson and month and an accelerator percentage paid on the
// sales above it. Kept as one object keyed "month:staff id".
#include "store/VaultDatabase.h"

#include "store/families/FamilyMap.h"
#include "store/families/FamilyRegistry.h"

#include <QJsonObject>

#include <algorithm>

namespace zuvenika {

namespace {

QString quotaKey(const QString& staffId, const QString& month)
{
    return month.trimmed() + u':' + staffId.trimmed();
}

} // namespace

void VaultDatabase::setStaffMonthlyQuota(const QString& tenantId, const QString& staffId, const QString& month,
                                         double targetRevenue, double acceleratorBonusPct)
{
    if (staffId.trimmed().isEmpty() || month.trimmed().isEmpty())
        return;
    writeTransaction([&] {
        FamilyMap quotas(*this, FamilyRegistry::staffSalesQuotas, tenantId);
        if (quotas.unreadable())
            return false;
        quotas.set(quotaKey(staffId, month),
                   QJsonObject{{QStringLiteral("target_revenue"), std::max(targetRevenue, 0.0)},
                               {QStringLiteral("accelerator_bonus_pct"), std::clamp(acceleratorBonusPct, 0.0, 50.0)}});
        return quotas.save(*this);
    });
}

double VaultDatabase::getStaffMonthlyQuota(const QString& tenantId, const QString& staffId, const QString& month,
                                           double* outBonusPct) const
{
    if (outBonusPct)
        *outBonusPct = 0;
    const FamilyMap quotas(*this, FamilyRegistry::staffSalesQuotas, tenantId);
    const auto hit = quotas.value().constFind(quotaKey(staffId, month));
    if (hit == quotas.value().constEnd())
        return 0;
    const QJsonObject entry = hit->toObject();
    if (outBonusPct)
        *outBonusPct = entry.value(QLatin1String("accelerator_bonus_pct")).toDouble();
    return entry.value(QLatin1String("target_revenue")).toDouble();
}

} // namespace zuvenika
