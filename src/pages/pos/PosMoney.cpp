#include "pages/pos/PosMoney.h"

#include "store/TenantConfig.h"
#include "store/VaultDatabase.h"

#include <QLocale>

#include <cmath>

namespace zuvenika {

QString PosMoney::amount(double value)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (!std::isfinite(value) || std::fabs(value) < 0.005)
        value = 0;
    return english.toString(value, 'f', 2);
}

QString PosMoney::format(const QString& currency, double value)
{
    return currency + u' ' + amount(value);
}

QString PosMoney::baseCurrency(const VaultDatabase* store)
{
    const QString code = store ? store->tenantConfig().base_currency.trimmed() : QString();
    return code.isEmpty() ? QStringLiteral("KES") : code;
}

} // namespace zuvenika
