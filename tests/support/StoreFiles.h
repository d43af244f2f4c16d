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
    // Copies the database, its -wal and the key file of a store that is still open into toDir, as a
    // crash at this moment would leave them (the -shm is rebuilt from the log on the next open).
    static bool copyAsAfterCrash(const QString& dataDir, const QString& toDir);
    // Damages an open store so that its integrity check reports findings while its data still
    // reads: the outbox index is redefined over another column through a connection of its own,
    // so its entries no longer match their rows. The store needs one outbox entry at least.
    static bool damageOutboxIndex(const QString& dbPath);
};

} // namespace zuvenika::test
