#pragma once

#include "store/frame/SharedRecords.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

namespace zuvenika {

class VaultCore;
struct FamilyDescriptor;

// A list kept as one JSON array under one device-wide key of the settings table (no tenant in the
// key), rewritten whole as compact JSON on every change: the edge devices' lists, on the record
// families' list frame. The stored text, trimmed, that is empty, not JSON or not an array reads as
// an empty list (and the next change writes over it), and an element that is not an object reads
// as an empty object. A null or closed store reads as empty and is never written. A write holds
// the store's own lock only while it runs, and announces nothing.
class DeviceJsonList
{
public:
    explicit DeviceJsonList(const char* key);
    ~DeviceJsonList();
    DeviceJsonList(const DeviceJsonList&) = delete;
    DeviceJsonList& operator=(const DeviceJsonList&) = delete;

    // An open store, the one a list is read from and written to.
    static bool usable(const VaultCore* store);

    std::vector<QJsonObject> read(const VaultCore* store) const;
    // The same elements as the store's cache keeps them, not copied: one holder of them sees the
    // same pointer until the list is written again. Null for a null or closed store.
    SharedRecords<QJsonObject> readShared(const VaultCore* store) const;
    void write(VaultCore* store, const std::vector<QJsonObject>& elements) const;

private:
    std::unique_ptr<const FamilyDescriptor> family;
};

} // namespace zuvenika
