/*
 * Pins the clock through a guard object and opens the fixture's store for a tenant.
 */
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/settings/TenantConfig.h"

namespace zuvenika::test {

FixedClock::FixedClock(const QDateTime& utc)
{
    Clock::setFixedNow(utc);
}

FixedClock::~FixedClock()
{
    Clock::clearFixedNow();
}

StoreFixture::StoreFixture(const QDateTime& now)
    : FixedClock(now)
{
}

bool StoreFixture::openAs(const QString& tenantId, QString* error)
{
    if (!open(error))
        return false;
    TenantConfig config;
    config.id = tenantId;
    // Saving needs the open store; error is handed only to open().
    return store().saveTenantConfig(config);
}

} // namespace zuvenika::test
