#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

namespace zuvenika {

class VaultDatabase;

// A list kept as one JSON array under one device-wide key of the settings table (no tenant in the
// key), rewritten whole as compact JSON on every change: the edge devices' lists. The stored text,
// trimmed, that is empty, not JSON or not an array reads as an empty list, and an element that is
// not an object reads as an empty object. A null or closed store reads as empty and is never
// written. Writes go through setSecret, so they hold the store's own lock only while they run.
class DeviceJsonList
{
public:
    DeviceJsonList() = delete;

    static std::vector<QJsonObject> read(const VaultDatabase* store, const QString& key);
    static void write(VaultDatabase* store, const QString& key, const std::vector<QJsonObject>& elements);
};

} // namespace zuvenika
