#pragma once

#include "TempStore.h"

#include <QDateTime>

namespace zuvenika::test {

// Fixes the clock for as long as it lives.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime& utc);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

// The start of most store tests: the clock fixed at `now`, then a store in a fresh temporary
// folder (open() opens it). The store is closed before the clock is let go.
class StoreFixture : private FixedClock, public TempStore
{
public:
    explicit StoreFixture(const QDateTime& now);

    // Opens the store with tenantId as the current tenant (its configuration saved with that id).
    bool openAs(const QString& tenantId, QString* error = nullptr);
};

} // namespace zuvenika::test
