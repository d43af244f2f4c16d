#include "store/staff/ActionRights.h"

#include "core/PermissionMatrix.h"
#include "store/VaultCore.h"

#include <algorithm>
#include <array>

namespace zuvenika {

namespace {

constexpr std::array<ActionRights::Rule, 10> kRules{{
    {"promotion.save", "Saving a promotion, promo code or gift voucher", "customers.campaigns",
     AccessLevel::FullAccess},
    {"promotion.delete", "Deleting a promotion, promo code or gift voucher", "customers.campaigns",
     AccessLevel::FullAccess},
    {"voucher.redeem", "Spending a promo code or gift voucher on a sale", "pos.checkout", AccessLevel::FullAccess},
    {"payroll.report", "The staff shifts and payroll report", "staff.payroll", AccessLevel::ViewOnly},
    {"audit.trail", "The owner's security audit trail (and its PDF)", ActionRights::kOwnerRight, AccessLevel::FullAccess},
    {"books.export", "Exporting the books to an accounting package or workbook", "accounting.quickbooks",
     AccessLevel::FullAccess},
    {"books.import", "Importing accounts, customers, suppliers or transactions", "accounting.quickbooks",
     AccessLevel::FullAccess},
    {"items.import", "Importing products from a spreadsheet", "inventory.catalog", AccessLevel::FullAccess},
    {"dashboard.figures", "The dashboard's sales, stock and invoice figures", "dashboard.kpis",
     AccessLevel::ViewOnly},
    {"lan.pairing_key", "The LAN pairing key and the links that carry it", "devices.network",
     AccessLevel::FullAccess},
}};

QString rightTitle(const QString& key)
{
    for (const PermissionCatalogEntry& e : PermissionMatrix::catalog())
        if (e.key == key)
            return e.title;
    return key;
}

} // namespace

bool ActionRights::isOwnerSlug(const QString& slug)
{
    return slug == QLatin1String("owner") || slug == QLatin1String("admin") || slug == QLatin1String("super_admin");
}

std::span<const ActionRights::Rule> ActionRights::rules()
{
    return kRules;
}

const ActionRights::Rule* ActionRights::find(const QString& action)
{
    const auto it = std::find_if(kRules.begin(), kRules.end(),
                                 [&](const Rule& r) { return action == QLatin1String(r.action); });
    return it == kRules.end() ? nullptr : &*it;
}

bool ActionRights::allows(const VaultCore& store, const QString& action)
{
    const Rule* rule = find(action);
    if (!rule)
        return false;
    if (qstrcmp(rule->right, kOwnerRight) == 0)
        return isOwnerSlug(store.activeRoleSlug());
    return store.activePermissions().effectiveLevel(QString::fromLatin1(rule->right)) >= rule->level;
}

QString ActionRights::refusal(const VaultCore& store, const QString& action)
{
    if (allows(store, action))
        return QString();
    const Rule* rule = find(action);
    if (!rule)
        return QStringLiteral("This action is not allowed.");
    const QString role = store.activeRoleDisplayName();
    if (qstrcmp(rule->right, kOwnerRight) == 0)
        return QStringLiteral("%1 is for the owner only; the role working now (%2) may not open it.")
            .arg(QString::fromUtf8(rule->what), role);
    return QStringLiteral("%1 needs the right \u201C%2\u201D at %3; the role working now (%4) lacks it.")
        .arg(QString::fromUtf8(rule->what), rightTitle(QString::fromLatin1(rule->right)),
             rule->level == AccessLevel::FullAccess ? QStringLiteral("full access") : QStringLiteral("view access"),
             role);
}

} // namespace zuvenika
