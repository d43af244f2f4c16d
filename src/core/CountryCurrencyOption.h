#pragma once

#include <QString>

namespace zuvenika {

// One row of the country pickers of the registration form.
struct CountryCurrencyOption
{
    QString name;
    QString code;         // ISO 3166-1 alpha-2
    QString currencyCode; // ISO 4217
    QString timeZone;     // IANA id of the main zone, for countries spanning several
};

} // namespace zuvenika
