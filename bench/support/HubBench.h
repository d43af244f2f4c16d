#pragma once
// The industry hub's benchmarks: a fresh tenant's store with its owner signed in, and the hub page
// over it, shown offscreen at a shop screen's page size. The store's folder goes with it.
#include "BenchStore.h"

#include "BenchData.h"

#include "pages/hub/IndustryHubPage.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace zuvenika::bench {

class HubBenchShop
{
public:
    explicit HubBenchShop(const QString& name)
        : dir(BenchData::workDir(name))
    {
        QDir(dir).removeRecursively();
        QString error;
        db = BenchData::openStoreWith(name, 0, 0, &error);
        if (!db || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"),
                                           QStringLiteral("Bench Owner"))) {
            std::printf("setup failed: %s\n", qPrintable(error));
            db.reset();
            return;
        }
        hub = std::make_unique<IndustryHubPage>(db.get(), nullptr, nullptr, nullptr);
        hub->resize(1360, 860);
        hub->show();
        settle();
    }
    ~HubBenchShop()
    {
        hub.reset();
        db.reset();
        QDir(dir).removeRecursively();
    }
    bool ready() const { return hub != nullptr; }
    IndustryHubPage& page() { return *hub; }

    // Until the page is idle: posted layout and paint, and the deletion of widgets it replaced.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    QString dir;
    BenchStore db;
    std::unique_ptr<IndustryHubPage> hub;
};

} // namespace zuvenika::bench
