#pragma once

#include "StoreFixture.h"

#include "store/VaultDatabase.h"

#include <QString>

namespace zuvenika::fuzz {

// The store a fuzz target's parser writes to: a fresh temporary folder, opened as tenant kTenant
// with the clock fixed, so a finding replays with the same dates. A failure to open stops the process.
class FuzzStore
{
public:
    static inline const QString kTenant = QStringLiteral("t-fuzz");

    FuzzStore();

    VaultDatabase& db() { return fixture.store(); }

private:
    test::StoreFixture fixture;
};

} // namespace zuvenika::fuzz
