/*
 * Reads a typed amount into a number and picks the currency code to show, each with a fallback
 * when its input gives nothing usable.
 */
#include "dialogs/pos/PosMoneyText.h"

#include "core/AppConstants.h"
#include "store/settings/TenantConfig.h"
#include "store/VaultDatabase.h"

#include <cmath>

namespace zuvenika {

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
