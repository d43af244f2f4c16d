#pragma once

#include <QString>

namespace zuvenika {

// One fiscal endpoint offered to the user on the settings page.
struct DiscoveredFiscalEndpoint
{
    QString profileKey;
    QString displayName;
    QString connectionKind; // "Cloud Gateway", "Merchant Direct API", "USB / Serial ETR", "Local Middleware (Detected)"
    QString address;
    bool available = false;
};

} // namespace zuvenika
