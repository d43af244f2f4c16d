#pragma once

#include "BenchStore.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zuvenika {
class PosPage;
class VaultDatabase;
}

namespace zuvenika::bench {

// A shop for the sale screen's benchmarks: a store of n catalogue items (BenchData::fillItemsRaw:
// names "Item 000123", about one in ten with variants), optionally a history of documents and a
// customer directory, the owner signed in, and the page built over it and shown.
class PosBench
{
public:
    PosBench(const QString& name, qint64 items, qint64 documents = 0, qint64 customers = 0);
    ~PosBench();

    bool ready() const { return ok; }
    QString error() const { return err; }
    VaultDatabase& store() { return *db; }
    PosPage& page() { return *pos; }
    qint64 items() const { return count; }

private:
    QString dir;
    qint64 count = 0;
    BenchStore db;
    std::unique_ptr<PosPage> pos;
    bool ok = false;
    QString err;
};

} // namespace zuvenika::bench
