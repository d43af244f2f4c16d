#pragma once

#include <QString>

namespace zuvenika {

// One fiscal device or signing service the shop can sign with: a row of the fixed profile table.
struct FiscalProfile
{
    QString key;             // stored in the settings, sent as "fiscalRegime"
    QString authority;       // country and authority label, sent as "authority"
    QString name;            // display name of the device or service
    QString defaultEndpoint; // offered when the profile is chosen
    qint32 defaultPort = 0;  // local port of the profile's middleware, 0 where there is none
    QString description;
};

} // namespace zuvenika
