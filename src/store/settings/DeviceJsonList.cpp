#include "store/settings/DeviceJsonList.h"

#include "store/VaultDatabase.h"
#include "store/common/JsonListSetting.h"

#include <QList>

namespace zuvenika {

namespace {

bool deviceListUsable(const VaultDatabase* store)
{
    return store && store->isOpen();
}

// The shared load and save of a JSON list, with every element taken as the object it is.
JsonListSetting<QJsonObject> deviceListSetting(const VaultDatabase& store, const QString& key)
{
    return JsonListSetting<QJsonObject>(
        store, key, [](const QJsonObject& element) { return std::optional<QJsonObject>(element); },
        [](const QJsonObject& element) { return element; });
}

} // namespace

std::vector<QJsonObject> DeviceJsonList::read(const VaultDatabase* store, const QString& key)
{
    if (!deviceListUsable(store))
        return {};
    const QList<QJsonObject> elements = deviceListSetting(*store, key).load();
    return std::vector<QJsonObject>(elements.begin(), elements.end());
}

void DeviceJsonList::write(VaultDatabase* store, const QString& key, const std::vector<QJsonObject>& elements)
{
    if (deviceListUsable(store))
        deviceListSetting(*store, key).save(*store, QList<QJsonObject>(elements.begin(), elements.end()));
}

} // namespace zuvenika
