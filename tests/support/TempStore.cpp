#include "TempStore.h"

#include <QDir>

namespace zuvenika::test {

TempStore::TempStore()
    : db(std::make_unique<VaultDatabase>())
{
}

TempStore::~TempStore() = default;

QString TempStore::dataDir() const
{
    return QDir(dir.path()).filePath(QStringLiteral("data"));
}

QString TempStore::dbPath() const
{
    return QDir(dataDir()).filePath(QStringLiteral("zuvenika_vault.db"));
}

QString TempStore::snapshotPath(int n) const
{
    return QDir(dataDir()).filePath(QStringLiteral("snapshots/vault_snapshot_%1.db").arg(n));
}

bool TempStore::open(QString* error)
{
    if (!db)
        db = std::make_unique<VaultDatabase>();
    return db->open(dataDir(), error);
}

bool TempStore::reopen(QString* error)
{
    closeAndDestroy();
    return open(error);
}

void TempStore::closeAndDestroy()
{
    if (db)
        db->close();
    db.reset();
}

} // namespace zuvenika::test
