#pragma once

#include "StoreTemplate.h"

#include <QDateTime>
#include <QtTest/QTest>

#include <functional>

namespace zuvenika::test {

// A row's store as the conformance tables use it: the clock fixed from the start, and the store
// the template's copy, opened and set up (the tenant, what the row's records refer to) the first
// time it is asked for, so that a row that never asks (it reads records as JSON only, or skips)
// opens none.
class RowStore
{
public:
    RowStore(const QDateTime& now, std::function<void(StoreFixture&)> setUp)
        : copied(StoreTemplate::at(now)) // before the fixture fixes the clock
        , fixture(now)
        , setUpStore(std::move(setUp))
    {
    }

    StoreFixture& files()
    {
        if (!opened) {
            opened = true;
            open();
        }
        return fixture;
    }
    VaultCore& store() { return files().store(); }
    VaultDatabase& whole() { return files().whole(); }

private:
    void open()
    {
        QVERIFY(copied.copyInto(fixture.dataDir()));
        setUpStore(fixture);
    }

    const StoreTemplate& copied;
    StoreFixture fixture;
    std::function<void(StoreFixture&)> setUpStore;
    bool opened = false;
};

} // namespace zuvenika::test
