#include "store/settings/DeviceJsonList.h"

#include "store/VaultDatabase.h"
#include "store/frame/FamilyDescriptor.h"
#include "store/frame/FamilyList.h"

namespace zuvenika {

namespace {

// Every element is taken as the object it is; the edge store reads its records from them.
const FamilyCodec<QJsonObject> kDeviceListElements{
    .read = [](const QJsonObject& element) { return element; },
    .write = [](const QJsonObject& element) { return element; },
};

bool deviceListUsable(const VaultDatabase* store)
{
    return store && store->isOpen();
}

} // namespace

DeviceJsonList::DeviceJsonList(const char* key)
    : family(std::make_unique<const FamilyDescriptor>(FamilyDescriptor{
        .prefix = key,
        .wordsErrors = false,
        .noun = "device list",
        .quiet = true,
        .deviceWide = true,
        .unreadableReadsEmpty = true,
    }))
{
}

DeviceJsonList::~DeviceJsonList() = default;

std::vector<QJsonObject> DeviceJsonList::read(const VaultDatabase* store) const
{
    if (!deviceListUsable(store))
        return {};
    return FamilyList<QJsonObject>::get(*store, *family, kDeviceListElements, QString());
}

SharedRecords<QJsonObject> DeviceJsonList::readShared(const VaultDatabase* store) const
{
    if (!deviceListUsable(store))
        return {};
    return FamilyList<QJsonObject>::shared(*store, *family, kDeviceListElements, QString());
}

void DeviceJsonList::write(VaultDatabase* store, const std::vector<QJsonObject>& elements) const
{
    if (!deviceListUsable(store))
        return;
    FamilyList<QJsonObject> list(*store, *family, kDeviceListElements, QString());
    list.removeIf([](const QJsonObject&) { return true; });
    for (const QJsonObject& element : elements)
        list.append(element);
    list.save(*store);
}

} // namespace zuvenika
