#include "dialogs/pos/PosMoneyText.h"

#include "core/AppConstants.h"
#include "core/Rounding.h"
#include "store/settings/TenantConfig.h"
#include "store/VaultDatabase.h"

#include <QLocale>

#include <cmath>

namespace zuvenika {

QString PosMoneyText::number(double amount, int decimals)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const double rounded = std::isfinite(amount) ? roundHalfAwayFromZero(amount, decimals) : 0.0;
    // A negative amount that rounds to nothing is written without its minus sign.
    return english.toString(rounded == 0.0 ? 0.0 : rounded, 'f', decimals);
}

QString PosMoneyText::format(const QString& currency, double amount, int decimals)
{
    return currency + u' ' + number(amount, decimals);
}

double PosMoneyText::readAmount(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().remove(u',').toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString PosMoneyText::baseCurrency(const VaultDatabase* store)
{
    const QString code = store ? store->tenantConfig().base_currency.trimmed() : QString();
    return code.isEmpty() ? AppConstants::defaultCurrency() : code;
}

} // namespace zuvenika
