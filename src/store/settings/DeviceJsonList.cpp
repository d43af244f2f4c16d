#include "store/settings/DeviceJsonList.h"

#include "store/VaultCore.h"
#include "store/frame/FamilyDescriptor.h"
#include "store/frame/FamilyList.h"

namespace zuvenika {

namespace {

// Every element is taken as the object it is; the edge store reads its records from them.
const FamilyCodec<QJsonObject> kDeviceListElements{
    .read = [](const QJsonObject& element) { return element; },
    .write = [](const QJsonObject& element) { return element; },
};

} // namespace

bool DeviceJsonList::usable(const VaultCore* store)
{
    return store && store->isOpen();
}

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

std::vector<QJsonObject> DeviceJsonList::read(const VaultCore* store) const
{
    if (!usable(store))
        return {};
    return FamilyList<QJsonObject>::get(*store, *family, kDeviceListElements, QString());
}

SharedRecords<QJsonObject> DeviceJsonList::readShared(const VaultCore* store) const
{
    if (!usable(store))
        return {};
    return FamilyList<QJsonObject>::shared(*store, *family, kDeviceListElements, QString());
}

void DeviceJsonList::write(VaultCore* store, const std::vector<QJsonObject>& elements) const
{
    if (!usable(store))
        return;
    FamilyList<QJsonObject> list(*store, *family, kDeviceListElements, QString());
    // The elements that did not change keep their stored text: a list of hundreds rewritten for
    // one change encodes that one.
    list.assign(elements);
    list.save(*store);
}

} // namespace zuvenika
