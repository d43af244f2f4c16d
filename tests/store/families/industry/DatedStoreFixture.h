#pragma once
// The store each test opens, in tenant t1 on 11 May 2026 at 08:30 UTC: the fixture of the verified job
// families' checks and of the group tests that sum over them.
#include "StoreFixture.h"
#include "store/VaultCore.h"

#include <QObject>

#include <memory>

class DatedStoreFixture : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<zuvenika::test::StoreFixture> t;
    zuvenika::VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<zuvenika::test::StoreFixture>(QDateTime(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }
};
