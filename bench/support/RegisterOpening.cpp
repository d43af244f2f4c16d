/*
 * Prepares a signed-in shop in a clean folder and times how long a page takes to open something.
 * The caller's fill works on the database file between two openings of the store, after the tables
 * and tenant exist.
 */
#include "RegisterOpening.h"
#include "BenchStore.h"

#include "BenchData.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace zuvenika::bench {

BenchStore RegisterOpening::openShop(const QString& name, const FillRaw& fill, QString* tenant)
{
    const QString dir = BenchData::workDir(name);
    QDir(dir).removeRecursively();
    QString error;
    {
        VaultDatabase schema;
        if (!schema.open(dir, &error)) {
            std::printf("setup failed: %s\n", qPrintable(error));
            return nullptr;
        }
        *tenant = schema.currentTenantId();
    }
    // An empty `fill` is allowed and leaves the shop without extra rows.
    if (fill && !fill(QDir(dir).filePath(QStringLiteral("zuvenika_vault.db")), *tenant, &error)) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return nullptr;
    }
    auto store = std::make_unique<VaultDatabase>();
    if (!store->open(dir, &error)
        || !BenchData::signInOwner(*store, *tenant, QStringLiteral("Bench Shop"), QStringLiteral("Bench Owner"))) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return nullptr;
    }
    return store;
}

double RegisterOpening::openUs(QWidget& page, const std::function<void()>& open, int* shown)
{
    // Queued before open(), because a modal dialog blocks there in its own event loop. The timer
    // fires inside that loop, counts the dialog and rejects it, which lets open() return.
    QTimer::singleShot(0, &page, [shown] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++*shown;
            d->reject();
        }
    });
    QElapsedTimer t;
    t.start();
    open();
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace zuvenika::bench
