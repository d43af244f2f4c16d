/*
 * Opens a store fixture at a fixed time and hands out two views of it.
 */
#include "FuzzStore.h"

#include "StoreFixture.h"

#include "store/VaultCore.h"

#include <QDate>
#include <QTime>

#include <cstdio>
#include <cstdlib>

namespace zuvenika::fuzz {

FuzzStore::FuzzStore()
    : fixture(std::make_unique<test::StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 15, 2), Qt::UTC)))
{
    QString error;
    if (!fixture->openAs(kTenant, &error)) {
        std::fprintf(stderr, "fuzz: the store did not open: %s\n", qPrintable(error));
        std::abort();
    }
}

// Defined here because unique_ptr needs the complete StoreFixture to delete it, and the header
// only declares that type.
FuzzStore::~FuzzStore() = default;

VaultCore& FuzzStore::db()
{
    return fixture->store();
}

VaultDatabase& FuzzStore::whole()
{
    return fixture->whole();
}

} // namespace zuvenika::fuzz
