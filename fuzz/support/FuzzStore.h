#pragma once

#include "store/VaultCore.h"

#include <QString>

#include <memory>

namespace zuvenika {
class VaultDatabase;
namespace test {
class StoreFixture;
}
} // namespace zuvenika

namespace zuvenika::fuzz {

// The store a fuzz target's parser writes to: a fresh temporary folder, opened as tenant kTenant
// with the clock fixed, so a finding replays with the same dates. A failure to open stops the process.
class FuzzStore
{
public:
    static inline const QString kTenant = QStringLiteral("t-fuzz");

    FuzzStore();
    ~FuzzStore();

    // The store as the parsers' callers take it; the whole class for what opens a page over it.
    VaultCore& db();
    VaultDatabase& whole();

private:
    std::unique_ptr<test::StoreFixture> fixture;
};

} // namespace zuvenika::fuzz
