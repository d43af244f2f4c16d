#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika::test {

// Searches the raw bytes of every file the store keeps (database, -wal, -shm, snapshots) for a text,
// to prove that encrypted fields hold nothing readable.
class StoreFiles
{
public:
    static bool anyFileContains(const QString& dataDir, const QByteArray& needle, QString* where = nullptr);
    static int fileMode(const QString& path); // permission bits, -1 when missing
};

} // namespace zuvenika::test
