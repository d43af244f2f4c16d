#pragma once

#include <QMetaType>
#include <QString>

namespace zuvenika {

// One announcement heard from a desktop that acts as host server on this network.
struct DiscoveredLanHost
{
    QString hostName;
    QString companyName;
    QString ipAddress;
    quint16 port = 8945;
    QString version;
    QString lastSeen; // local time of reception, yyyy-MM-ddTHH:mm:ss
};

} // namespace zuvenika

Q_DECLARE_METATYPE(zuvenika::DiscoveredLanHost)
