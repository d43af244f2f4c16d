// Monthly sales quotas: a target per salesperson and month and an accelerator percentage paid on the
// sales above it. Kept as one object keyed "month:staff id".
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/suppliers/StaffQuotaLeaderboardEntry.h"
#include "store/frame/FamilyMap.h"
#include "store/staff/StaffMember.h"

#include <QJsonObject>

#include <algorithm>

namespace zuvenika {

namespace {

// Stores sales quotas in a keyed map and joins them with computed sales and commissions into a
// ranking. Writing and reading both build their key here, trimming both parts, so " 2030-05" and
// "s1 " meet at "2030-05:s1". The leaderboard looks up each member's quota through the same
// getter, then adds the bonus and sorts.
QString quotaKey(const QString& staffId, const QString& month)
{
    return month.trimmed() + u':' + staffId.trimmed();
}

} // namespace

bool VaultCore::setStaffMonthlyQuota(const QString& tenantId, const QString& staffId, const QString& month,
                                     double targetRevenue, double acceleratorBonusPct)
{
    if (staffId.trimmed().isEmpty() || month.trimmed().isEmpty())
        return false;
    return FamilyFrame::operation(*this, [&] {
        FamilyMap quotas(*this, FamilyRegistry::staffSalesQuotas, tenantId);
        // Stops before the save, so a map that could not be read is not written back.
        if (quotas.unreadable())
            return false;
        // A negative target becomes 0 and the percentage is held between 0 and 50, so 80 is stored
        // as 50.
        quotas.set(quotaKey(staffId, month),
                   QJsonObject{{QStringLiteral("target_revenue"), std::max(targetRevenue, 0.0)},
                               {QStringLiteral("accelerator_bonus_pct"), std::clamp(acceleratorBonusPct, 0.0, 50.0)}});
        return quotas.save(*this);
    });
}

// A missing quota gives 0 for both the target and the percentage, just like a stored target of 0;
// callers cannot tell the two apart.
double VaultCore::getStaffMonthlyQuota(const QString& tenantId, const QString& staffId, const QString& month,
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

std::vector<StaffQuotaLeaderboardEntry> VaultCore::computeStaffQuotaLeaderboard(const QString& tenantId,
                                                                                const QString& month) const
{
    const QString tenant = tenantOr(tenantId);
    const QString fallbackCurrency = FamilyStock::currency(*this, QString());
    const QList<StaffMember> members = getStaffMembers(tenant);
    // One read of the documents for every member.
    std::vector<double> sales;
    // Sales and commissions are matched to members by position below, so the member list must keep
    // its order until the rows are built.
    const std::vector<double> commissions = computeStaffCommissionsEarned(tenant, members, month, nullptr, &sales);
    std::vector<StaffQuotaLeaderboardEntry> rows;
    rows.reserve(std::size_t(members.size()));
    for (qsizetype i = 0; i < members.size(); ++i) {
        const StaffMember& m = members[i];
        StaffQuotaLeaderboardEntry row;
        row.staff_id = m.id;
        row.staff_name = m.name;
        row.month = month;
        row.commission_rate = m.commission_rate;
        row.target = getStaffMonthlyQuota(tenant, m.id, month, &row.accelerator_bonus_pct);
        row.actual_sales = sales[std::size_t(i)];
        row.base_commission = commissions[std::size_t(i)];
        // Only sales above the target earn the bonus: a target of 100,000, sales of 130,000 and 5
        // percent give 1,500. Without a target there is none, or every sale would count as excess.
        if (row.target > 0.005 && row.actual_sales > row.target && row.accelerator_bonus_pct > 0.005)
            row.accelerator_bonus = (row.actual_sales - row.target) * row.accelerator_bonus_pct / 100;
        row.currency = m.salary_currency.isEmpty() ? fallbackCurrency : m.salary_currency;
        rows.push_back(row);
    }
    // Highest sales first; members with equal sales keep the order of the staff list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const StaffQuotaLeaderboardEntry& a, const StaffQuotaLeaderboardEntry& b) {
                         return a.actual_sales > b.actual_sales;
                     });
    return rows;
}

} // namespace zuvenika
