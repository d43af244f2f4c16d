#include "TempStore.h"

#include "store/VaultDatabase.h"
#include "store/backup/BackupSettingKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace zuvenika::test {

TempStore::TempStore()
    : db(std::make_unique<VaultDatabase>())
    , core(db.get())
{
}

namespace {

// Keys that tests write on purpose to exercise the key-value table and the family frame
// themselves; no program code writes them.
bool writtenByTestsOnly(const QString& key)
{
    static const QStringList exact{"a", "b", "k", "key", "Key", "after", "empty", "gen", "generation", "legacy",
                                   "marker", "secret", "close_probe", "last_department"};
    static const QStringList prefixes{"filler_", "row_", "test_orders_", "test_shapes_", "test_inspections_",
                                      "test_row_scans_"};
    if (exact.contains(key))
        return true;
    for (const QString& p : prefixes)
        if (key.startsWith(p))
            return true;
    return false;
}

// Every key the program leaves in the key-value table is one the backup knows what to do with: a
// setting that a later change adds fails here until it is classified.
bool& keyCheckOn()
{
    static bool on = false;
    return on;
}

void checkKeysClassified(zuvenika::VaultDatabase* db)
{
    if (!keyCheckOn() || !db || !db->isOpen() || !QCoreApplication::instance())
        return;
    QStringList unknown;
    for (const QString& key : db->keyValueKeys())
        if (!zuvenika::BackupSettingKeys::ruleOf(key) && !writtenByTestsOnly(key))
            unknown << key;
    if (unknown.isEmpty())
        return;
    const QByteArray message = "the store holds keys that BackupSettingKeys does not classify: "
        + unknown.join(QStringLiteral(", ")).toUtf8();
    if (QTest::currentTestFunction())
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    else
        qFatal("%s", message.constData());
}

} // namespace

void checkStoreKeysOnClose()
{
    keyCheckOn() = true;
}

TempStore::~TempStore()
{
    checkKeysClassified(db.get());
}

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
    if (!db) {
        db = std::make_unique<VaultDatabase>();
        core = db.get();
    }
    return db->open(dataDir(), error);
}

bool TempStore::reopen(QString* error)
{
    closeAndDestroy();
    return open(error);
}

void TempStore::closeAndDestroy()
{
    checkKeysClassified(db.get());
    if (db)
        db->close();
    db.reset();
    core = nullptr;
}

} // namespace zuvenika::test
