#pragma once

#include "store/VaultCore.h"

#include <QTemporaryDir>

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::test {

// From now on every TempStore checks, when it closes its store, that the backup classifies each key
// of the key-value table (test programs call it; fuzz and benchmark programs do not).
void checkStoreKeysOnClose();

// A store in a fresh temporary folder. The data folder itself does not exist until the store
// creates it, so its mode is the store's own.
class TempStore
{
public:
    TempStore();
    ~TempStore();

    QString root() const { return dir.path(); }
    QString dataDir() const;
    QString dbPath() const;
    QString snapshotPath(int n) const;

    // The core face: most tests need no sector's members, and a test file that includes only this
    // header is not rebuilt when a sector's records change. A test of a sector asks for the whole
    // class (and includes its header).
    VaultCore& store() { return *core; }
    VaultCore* operator->() { return core; }
    VaultDatabase& whole() { return *db; }

    bool open(QString* error = nullptr);
    // Closes and destroys the store object, then opens a new one on the same folder.
    bool reopen(QString* error = nullptr);
    void closeAndDestroy();

private:
    QTemporaryDir dir;
    std::unique_ptr<VaultDatabase> db;
    VaultCore* core = nullptr;
};

} // namespace zuvenika::test
