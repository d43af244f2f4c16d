#pragma once

#include "core/CountryCurrencyOption.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// Fixed values of the desktop client shared by the start-up, the cloud client and the forms.
class AppConstants
{
public:
    static constexpr const char* kAppName = "Zuvenika Rovez";
    static constexpr const char* kAppVersion = "1.7.9";
    // The currency a new shop starts in, and the one a record or a screen falls back on when it
    // names none.
    static constexpr const char* kDefaultCurrency = "KES";
    static QString defaultCurrency()
    {
        static const QString code = QString::fromLatin1(kDefaultCurrency);
        return code;
    }

    // The 50 countries of the registration form, Kenya first; built once.
    static const QList<CountryCurrencyOption>& countries();
};

// The 44 currency codes offered by currency pickers, KES first; Zimbabwe Gold (ZWG) among them, as
// the Zimbabwe country profile trades in it.
const QStringList& supportedCurrencyCodes();

} // namespace zuvenika
