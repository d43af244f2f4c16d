/*
 * Converts a device record to and from its element in the stored manual-device list; both
 * directions have to use the same member names.
 */
#include "services/hardware/DiscoveredPeripheral.h"

#include "core/OrderedJsonObject.h"
#include "store/common/JsonFields.h"

#include <QJsonObject>

namespace zuvenika {

DiscoveredPeripheral DiscoveredPeripheral::fromManualJson(const QJsonObject& o)
{
    // A member without a usable value takes the fallback. A missing id becomes empty, and
    // HardwareManager::loadSavedManualDevices drops such a record.
    const auto text = [&o](const char* key, const QString& fallback) {
        return json::stringMember(o, QString::fromLatin1(key)).value_or(fallback);
    };
    DiscoveredPeripheral p;
    p.id = text("id", QString());
    p.name = text("name", QString());
    p.category = text("category", QStringLiteral("thermal_printer"));
    p.transport = text("transport", QStringLiteral("Network / Wi-Fi"));
    p.brand = text("brand", QStringLiteral("Network ESC/POS"));
    p.address = text("address", QString());
    // Defaults to true here, unlike the struct's own initial value.
    p.generic = json::boolMember(o, QStringLiteral("generic")).value_or(true);
    p.online = true;
    return p;
}

OrderedJsonObject DiscoveredPeripheral::toManualJson() const
{
    // QJsonObject would sort the keys by name; OrderedJsonObject keeps the order in which they are
    // added.
    OrderedJsonObject o;
    o.add(QStringLiteral("id"), id)
        .add(QStringLiteral("name"), name)
        .add(QStringLiteral("category"), category)
        .add(QStringLiteral("transport"), transport)
        .add(QStringLiteral("brand"), brand)
        .add(QStringLiteral("address"), address)
        .add(QStringLiteral("generic"), generic);
    return o;
}

} // namespace zuvenika
